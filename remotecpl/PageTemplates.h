#pragma once
// The remote channel page as the dialog templates lay it out: 122 for English, 123 for
// German. Positions are in dialog units of the template's font (8-point MS Sans Serif),
// converted to pixels only where a widget is placed.
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

namespace PageTemplates {

constexpr int EnglishTemplate = 122;
constexpr int GermanTemplate = 123;

// Control ids the page acts on; static texts and frames have none (-1).
constexpr int NoId = -1;
constexpr int IdAnyRemote = 201;
constexpr int IdThisChannel = 202;
constexpr int IdChannelList = 203;
constexpr int IdLastButton = 253;

enum class ControlKind { Static, RadioButton, DropDownList, GroupBox, EditBox };

struct ControlTemplate {
    int id = NoId;
    ControlKind kind = ControlKind::Static;
    QString text;
    QRect dialogUnits;
    bool startsGroup = false;
};

struct PageTemplate {
    int id = EnglishTemplate;
    QString caption; // becomes the tab's title
    QSize sizeDialogUnits;
    QString fontName;
    int fontPoints = 8;
    QList<ControlTemplate> controls; // in tab order
};

const PageTemplate& remoteChannelPage(bool german);
// The first control with that id; null when the template has none.
const ControlTemplate* control(const PageTemplate& page, int id);

// Pixels per 4 horizontal and per 8 vertical dialog units, taken from the page's font the
// way the system takes them: the average width of the 52 letters, and the line height.
// 8-point MS Sans Serif at 96 dots per inch gives 6 x 13; another font scales the page
// with it, so the texts keep the room they were laid out with.
struct BaseUnits {
    int x = 6;
    int y = 13;
    bool operator==(const BaseUnits&) const = default;
};
BaseUnits baseUnitsOf(int widthOfTheLetters, int lineHeight);
// A font wider than the template's in the texts that matter would cut them off: the
// horizontal unit grows until a text needing that many pixels fits that many units.
BaseUnits widenToFit(BaseUnits base, int pixelsNeeded, int dialogUnits);

QRect toPixels(const QRect& dialogUnits, BaseUnits base = {});
QSize toPixels(const QSize& dialogUnits, BaseUnits base = {});

} // namespace PageTemplates
