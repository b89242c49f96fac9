/*
 * Describes the remote channel page in two languages as lists of controls in dialog units, and
 * converts those units to pixels for a given font. A caller picks a page, finds controls by id,
 * derives base units from font measurements, widens them if a text would not fit, and passes them
 * to toPixels. The two pages are built once and shared read-only; nothing else keeps state.
 */
#include "remotecpl/PageTemplates.h"

namespace PageTemplates {
namespace {

int mulDiv(int value, int numerator, int denominator)
{
    // Rounds halves away from zero, as the system's conversion does.
    const long long product = (long long)value * numerator;
    // Division cuts toward zero, so half the divisor is added with the product's sign: 345 units
    // at 6 per 4 give 2070, then 2072 / 4 = 518 for 517.5. The divisor must be positive.
    const long long half = denominator / 2;
    return int(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

ControlTemplate text(const QString& caption, QRect at)
{
    return { NoId, ControlKind::Static, caption, at, false };
}

ControlTemplate frame(const QString& caption, QRect at)
{
    return { NoId, ControlKind::GroupBox, caption, at, false };
}

PageTemplate english()
{
    PageTemplate page;
    page.id = EnglishTemplate;
    page.caption = QStringLiteral("Remote Control");
    page.sizeDialogUnits = QSize(406, 214);
    page.fontName = QStringLiteral("MS Sans Serif");
    // Positions count from the page's corner, not from the frame around a control. Only the first
    // radio button starts a group, and the second follows it directly to stay in that group.
    page.controls = {
        text(QStringLiteral("You can set Wireless Remote Settings to work with any Ravix handheld remote, or only "
                            "with the remote channel you choose."),
            QRect(22, 24, 345, 18)),
        { IdAnyRemote, ControlKind::RadioButton,
            QStringLiteral("Wireless Remote Settings should work with any remote."), QRect(30, 42, 326, 14), true },
        { IdThisChannel, ControlKind::RadioButton,
            QStringLiteral("Use Wireless Remote Settings with the remotes set to this channel."),
            QRect(30, 54, 305, 14), false },
        { IdChannelList, ControlKind::DropDownList, QString(), QRect(338, 54, 55, 155), false },
        text(QStringLiteral("To set the remote channel:"), QRect(22, 78, 188, 10)),
        text(QStringLiteral("1. Select the new channel (a number between 1 and 16) and confirm your setting with "
                            "the Apply button."),
            QRect(30, 88, 361, 16)),
        text(QStringLiteral("2. Press and hold the green Media Center button until the LED starts flashing."),
            QRect(30, 100, 358, 10)),
        text(QStringLiteral("3. Release the button, the LED stops blinking and the light is on."),
            QRect(30, 112, 360, 10)),
        text(QStringLiteral("4. Now enter the new channel for the remote and confirm with the green Media Center "
                            "button."),
            QRect(30, 124, 360, 10)),
        text(QStringLiteral("5. Press any button on your remote to see the current channel."), QRect(30, 138, 360, 10)),
        text(QStringLiteral("6. Confirm your settings by using the OK button of the Wireless Remote Settings "
                            "window."),
            QRect(30, 150, 360, 10)),
        frame(QStringLiteral("Remote Channel"), QRect(9, 8, 389, 160)),
        frame(QStringLiteral("Remote Channel"), QRect(10, 176, 388, 31)),
        text(QStringLiteral("Press any button on your wireless remote to see the current channel for that remote."),
            QRect(22, 186, 204, 17)),
        { IdLastButton, ControlKind::EditBox, QString(), QRect(235, 186, 160, 15), false },
    };
    return page;
}

// Keeps the same ids in the same order as english(), so lookups by id work on either page. The
// longer wording takes more height: step 2 has 18 units instead of 10, and the lower frame starts
// at 206 instead of 176.
PageTemplate german()
{
    PageTemplate page;
    page.id = GermanTemplate;
    page.caption = QStringLiteral("Fernbedienung");
    page.sizeDialogUnits = QSize(416, 249);
    page.fontName = QStringLiteral("MS Sans Serif");
    page.controls = {
        text(QStringLiteral("Sie können die Software programmieren, damit sie mit jeder Fernbedienung funktioniert, "
                            "oder aber nur mit den Fernbedienungen, die auf den von Ihnen ausgewählten Kanal "
                            "eingestellt sind."),
            QRect(22, 24, 345, 18)),
        { IdAnyRemote, ControlKind::RadioButton,
            QStringLiteral("Die Software soll mit allen Fernbedienungen funktionieren."), QRect(30, 42, 326, 14),
            true },
        { IdThisChannel, ControlKind::RadioButton,
            QStringLiteral("Die Software darf nur mit den auf diesen Kanal eingestellten Fernbedienungen "
                           "funktionieren."),
            QRect(30, 54, 305, 14), false },
        { IdChannelList, ControlKind::DropDownList, QString(), QRect(340, 56, 55, 155), false },
        text(QStringLiteral("So regelt man die Kanal-Einstellung der Fernbedienung:"), QRect(22, 78, 188, 10)),
        text(QStringLiteral("1. Stellen Sie über das Auswahlfenster zunächst den neuen Kanal (eine Zahl zwischen 1 "
                            "und 16) ein und drücken Sie auf übernehmen."),
            QRect(30, 92, 361, 16)),
        text(QStringLiteral("2. Drücken und halten Sie die grüne Media Center Taste so lange bis die LED der "
                            "Fernbedienung anfängt zu blinken."),
            QRect(30, 113, 348, 18)),
        text(QStringLiteral("3. Lassen Sie die Taste los, das Blinken stellt sich ein und die LED leuchtet "
                            "dauerhaft."),
            QRect(30, 134, 360, 8)),
        text(QStringLiteral("4. Geben Sie nun den neuen Kanal für die Fernbedienung ein und bestätigen Sie mit der "
                            "grünen Media Center Taste."),
            QRect(30, 146, 374, 8)),
        text(QStringLiteral("5. Drücken Sie eine beliebige Taste Ihrer Fernbedienung, um den eingestellten Kanal im "
                            "Fenster anzeigen zu lassen."),
            QRect(30, 158, 374, 12)),
        text(QStringLiteral("6. Schließen Sie das Fenster und übernehmen Sie die Einstellungen indem Sie auf OK "
                            "drücken."),
            QRect(30, 170, 360, 8)),
        frame(QStringLiteral("Fernbedienungskanal"), QRect(9, 8, 393, 192)),
        frame(QStringLiteral("Fernbedienungskanal"), QRect(10, 206, 388, 31)),
        text(QStringLiteral("Drücken Sie auf eine der Tasten der Fernbedienung, um den aktuellen Kanal dieser "
                            "Fernbedienung zu prüfen."),
            QRect(22, 216, 204, 17)),
        { IdLastButton, ControlKind::EditBox, QString(), QRect(235, 216, 160, 15), false },
    };
    return page;
}

} // namespace

const PageTemplate& remoteChannelPage(bool german)
{
    // Both pages are built on the first call and live until the program ends, so callers may keep
    // the reference.
    static const PageTemplate englishPage = english();
    // The qualification is needed because the bool parameter german hides the function of that
    // name.
    static const PageTemplate germanPage = PageTemplates::german();
    return german ? germanPage : englishPage;
}

const ControlTemplate* control(const PageTemplate& page, int id)
{
    // Taken by reference because the result points into the page's own list and must not outlive
    // it. NoId would find the first static text, not null.
    for (const ControlTemplate& c : page.controls) {
        if (c.id == id)
            return &c;
    }
    return nullptr;
}

BaseUnits baseUnitsOf(int widthOfTheLetters, int lineHeight)
{
    // Dividing by 26 gives twice the average of 52 letters, and adding 1 before halving rounds it:
    // a width of 312 gives 12, then 13 / 2 = 6, while 338 gives 13, then 14 / 2 = 7.
    return { (widthOfTheLetters / 26 + 1) / 2, lineHeight };
}

BaseUnits widenToFit(BaseUnits base, int pixelsNeeded, int dialogUnits)
{
    // With no units to scale, a larger x would never add pixels and the loop below might not end.
    if (dialogUnits <= 0)
        return base;
    // Uses the same rounding as toPixels, so the text fits once placed. For 160 pixels in 100
    // units, x = 6 gives 150 and x = 7 gives 175, so 7 is returned; y stays as it was.
    while (mulDiv(dialogUnits, base.x, 4) < pixelsNeeded)
        ++base.x;
    return base;
}

QRect toPixels(const QRect& dialogUnits, BaseUnits base)
{
    // Position and size round separately, so a right edge can be a pixel off from converting the
    // edge itself: x 9 and width 389 at 6 per 4 give 14 + 584 = 598, while 398 gives 597.
    return QRect(mulDiv(dialogUnits.x(), base.x, 4), mulDiv(dialogUnits.y(), base.y, 8),
        mulDiv(dialogUnits.width(), base.x, 4), mulDiv(dialogUnits.height(), base.y, 8));
}

QSize toPixels(const QSize& dialogUnits, BaseUnits base)
{
    return QSize(mulDiv(dialogUnits.width(), base.x, 4), mulDiv(dialogUnits.height(), base.y, 8));
}

} // namespace PageTemplates
