#pragma once
// The variables of the template on show: each has a name, its current value, the label
// of the sign STRING file that holds it (20h upwards, in order of registration) and its
// width. Templates register them; clearing the sign forgets them.
//
// A control starts without a table: until its first reset (Initialize, Clear, a display
// change) there are no variables, a VARIABLE cannot be registered and nothing can be
// updated.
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
    // Labels 20h..5Fh; the sign's STRING file 60h is set up but never used for a variable.
    static constexpr int MaxVariables = 64;
    static constexpr std::int16_t FirstLabel = 0x20;
    static constexpr std::int16_t LastLabel = 0x5F;

    std::array<SignVariable, Capacity> rows {};
    std::int16_t count = 0;
    std::int16_t nextLabel = FirstLabel;
    bool exists = false;

    void reset()
    {
        *this = SignVariables();
        exists = true;
    }
};
