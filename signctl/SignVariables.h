#pragma once
// The variables of the template on show: each has a name, its current value, the label
// of the sign STRING file that holds it (20h upwards, in order of registration) and its
// width. Templates register them; clearing the sign forgets them.
#include <QString>
#include <array>
#include <cstdint>

struct SignVariable {
    QString name;
    QString value;
    QString label;
    QString width;
};

struct SignVariables {
    static constexpr int Capacity = 65;
    static constexpr std::int16_t FirstLabel = 0x20;

    std::array<SignVariable, Capacity> rows {};
    std::int16_t count = 0;
    std::int16_t nextLabel = FirstLabel;

    void reset() { *this = SignVariables(); }
};
