#pragma once
// Names each case of a parameterized test after its parameter as PrintTo prints it, so a
// failure (and ctest's list) says which case it was. Characters a test name cannot hold
// become '_'; a minus before a digit becomes "minus".
#include <cctype>
#include <gtest/gtest.h>
#include <string>

struct PrintedCaseName {
    template <class Param> std::string operator()(const ::testing::TestParamInfo<Param>& info) const
    {
        const std::string printed = ::testing::PrintToString(info.param);
        std::string name;
        for (std::size_t i = 0; i < printed.size(); ++i) {
            const unsigned char ch = static_cast<unsigned char>(printed[i]);
            if (std::isalnum(ch))
                name += printed[i];
            else if (ch == '-' && i + 1 < printed.size() && std::isdigit(static_cast<unsigned char>(printed[i + 1])))
                name += "minus";
            else
                name += '_';
        }
        return name;
    }
};
