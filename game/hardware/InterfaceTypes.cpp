/*
 * Keeps the wizard's choices in one fixed table and answers questions about stored types. A choice
 * leads to its type through the table, while the way back is a separate switch, so a new choice or
 * type means changing both. The type tests at the end sort types into wireless, wired console and
 * box groups.
 */
#include "game/hardware/InterfaceTypes.h"

namespace InterfaceTypes {

const std::array<Choice, 10>& Choices()
{
    static const std::array<Choice, 10> choices { {
        { 6, NoSystem, 5265, false, QStringLiteral("Other buzzer systems, or no system attached") },
        { 0, Serial232, 6150, true, QStringLiteral("Numeric player displays, 232 mode") },
        { 1, Serial485, 6615, true, QStringLiteral("Numeric player displays, 485 mode") },
        { 2, ExternalController, 7080, true, QStringLiteral("Controller type A") },
        { 7, NoSystem, 7545, true, QStringLiteral("Controller type B") },
        { 8, ExternalController, 8010, true, QStringLiteral("Controller type C") },
        { 3, DotMatrixDisplays, 8460, true, QStringLiteral("Dot-matrix text displays") },
        { 4, LCDDisplays, 8925, true, QStringLiteral("LCD player stations (Pellory and others)") },
        { 5, Brumwick110, 9375, false, QStringLiteral("Older Brumwick wireless systems") },
        { 9, PelloryQLMB, 10290, false, QStringLiteral("Reserved") },
    } };
    return choices;
}

// An element not in the table gets the first row, element 6, which stands for NoSystem.
const Choice& ChoiceForElement(int element)
{
    for (const Choice& choice : Choices())
        if (choice.element == element)
            return choice;
    return Choices().front();
}

// Two types have two choices each, and one is picked: ExternalController gives 2, never 8, and
// NoSystem gives 6, never 7.
std::optional<int> ElementForType(int type)
{
    switch (type) {
    case Serial232:
        return 0;
    case ExternalController:
        return 2;
    case Serial485:
        return 1;
    case DotMatrixDisplays:
        return 3;
    case LCDDisplays:
        return 4;
    case Brumwick110:
        return 5;
    case PelloryQLMB:
        return 9;
    case NoSystem:
        return 6;
    default:
        return std::nullopt;
    }
}

QString Brumwick150Line()
{
    return QStringLiteral("Brumwick 150");
}

bool IsWirelessKeyType(int type)
{
    return type == Brumwick110 || type == PelloryQLMB;
}

bool IsSerialConsoleType(int type)
{
    return type == Serial232 || type == Serial485;
}

bool IsIOBoxType(int type)
{
    return type == ExternalController || type == DotMatrixDisplays || type == LCDDisplays;
}

} // namespace InterfaceTypes
