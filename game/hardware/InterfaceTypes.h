#pragma once
// The interface wizard's choices: the ten choice lines (option elements 0..9) and the
// interface type each stands for, the line each sits on, which ones use a serial port,
// and the choice that shows a stored type.
#include <QString>
#include <array>
#include <optional>

#include "game/shell/InterfaceType.h"

namespace InterfaceTypes {

struct Choice {
    int element; // optInterfaceType element
    InterfaceType type; // what OK stores for it
    int top; // twips, its line of the wizard's picture
    bool usesPort; // the port choices are enabled for it
    QString line; // the line the picture draws for it
};

// In the order of the picture, top to bottom (element 6 first).
const std::array<Choice, 10>& Choices();
const Choice& ChoiceForElement(int element);

// The choice that shows a stored type (0 -> 0, 1 -> 2, 2 -> 1, 3, 4, 8 -> 5, 9, 99 -> 6);
// nothing for a type no choice stands for (10).
std::optional<int> ElementForType(int type);

// The check box "Brumwick 150": its line's top and text.
inline constexpr int Brumwick150Top = 9810;
QString Brumwick150Line();

// The wireless types, for which the wizard starts the companion programs.
bool IsWirelessKeyType(int type); // Brumwick110, PelloryQLMB
// The wired player consoles: Serial232, Serial485.
bool IsSerialConsoleType(int type);
// The input/output box on a 9600-baud line: ExternalController, DotMatrixDisplays, LCDDisplays.
bool IsIOBoxType(int type);

} // namespace InterfaceTypes
