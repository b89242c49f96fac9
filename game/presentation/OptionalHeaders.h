#pragma once
// The optional header lines above the boards: up to four lines of the table
// gudtOptionalHeaders take turns in the header area every 5 seconds (the main window's
// tmrOptionalHeaders), the base header picture showing for one turn between cycles when
// gblnShowBaseHeader is set. Headers.txt carries the lines from one run to the next
// when it was saved less than six hours before.
#include <QDateTime>
#include <QString>
#include <cstdint>

#include "game/shell/OptionalHeader.h"

class QLineEdit;
namespace Controls {
class ImageControl;
}

// The header text box and the base header picture of one board.
struct HeaderArea {
    QLineEdit* text = nullptr;
    Controls::ImageControl* picture = nullptr;
};

// One turn of the rotation; projector is the projector board's pair, or nullptr when
// the projector board is not in use.
void RotateOptionalHeaders(const HeaderArea& main, const HeaderArea* projector);

// Shows a line in the box: font (an empty name means "MS Sans Serif"), size, bold,
// italic and the two colours (decimal Windows colour texts; one that is not a number
// leaves that colour as it was).
void ApplyHeaderStyle(QLineEdit* box, const QString& text, const QString& fontName, double fontSize, bool bold,
    bool italic, const QString& foreColor, const QString& backColor);
// Sets the box's colours (Windows colour values).
void SetHeaderBoxColors(QLineEdit* box, std::int32_t foreColor, std::int32_t backColor);
// The box's colours as Windows colour values.
std::int32_t HeaderBoxForeColor(const QLineEdit* box);
std::int32_t HeaderBoxBackColor(const QLineEdit* box);

// Steps of ReadFromHeaderFile on the table: nothing when Headers.txt is missing (false);
// a file saved 360 minutes or more before now sets the count to 0; otherwise its lines
// fill slots 0..3 and the count becomes the number of leading lines with text.
bool ApplyHeadersFile(const QDateTime& now);
