/*
 * Fills the table of optional header lines from Headers.txt and shows its lines in turn in the
 * header area. ApplyHeadersFile sets the slots, the count and the on switch in Module1; each call
 * of RotateOptionalHeaders then moves the shared position on by one and shows either a line or the
 * base picture. The main box is styled first and the projector box is copied from it. Colours
 * travel as Windows colour values, kept as properties on the box beside the style sheet that
 * paints them.
 */
#include "game/presentation/OptionalHeaders.h"

#include "game/presentation/HeaderFile.h"
#include "game/shell/FormControls.h"
#include "game/shell/ModuleState.h"
#include "game/shell/ShellRoutines.h"
#include "platform/core/Numbers.h"

#include <QFile>
#include <QLineEdit>

namespace {
const char* ForeProperty = "headerForeColor";
const char* BackProperty = "headerBackColor";

// Gives nothing for text that is not a number, which lets ApplyHeaderStyle fall back to the colour
// the box already has.
std::optional<std::int32_t> colourOf(const QString& text)
{
    const auto value = Numbers::numericValue(text);
    if (!value)
        return std::nullopt;
    return Numbers::toLong(*value);
}

void setColours(QLineEdit* box, std::int32_t fore, std::int32_t back)
{
    // The properties are what HeaderBoxForeColor and HeaderBoxBackColor read back, so they must
    // change together with the style sheet.
    box->setProperty(ForeProperty, fore);
    box->setProperty(BackProperty, back);
    const QColor f = Controls::fromWindowsColor(fore);
    const QColor b = Controls::fromWindowsColor(back);
    box->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(%1,%2,%3); color: rgb(%4,%5,%6); }")
                           .arg(b.red())
                           .arg(b.green())
                           .arg(b.blue())
                           .arg(f.red())
                           .arg(f.green())
                           .arg(f.blue()));
}

void applySlot(QLineEdit* box, const OptionalHeader& h)
{
    ApplyHeaderStyle(box, h.Text.trimmed(), h.FontName, h.FontSize, h.FontBold, h.FontItalic, h.ForeColor, h.BackColor);
}

void copyToProjector(const QLineEdit* from, QLineEdit* to)
{
    to->setText(from->text());
    QFont font = from->font();
    // Qt gives -1 for a font sized in pixels, and doubling that would be meaningless; a 12 point
    // line becomes 24 points on the projector.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 2);
    to->setFont(font);
    setColours(to, HeaderBoxForeColor(from), HeaderBoxBackColor(from));
}
} // namespace

void SetHeaderBoxColors(QLineEdit* box, std::int32_t foreColor, std::int32_t backColor)
{
    setColours(box, foreColor, backColor);
}

std::int32_t HeaderBoxForeColor(const QLineEdit* box)
{
    const QVariant v = box->property(ForeProperty);
    // The default for a box never coloured: Windows values hold red in the lowest byte, so 65535
    // is red 255 and green 255, a yellow. The back colour's default, 5242880, is 80 x 65536, a
    // dark blue.
    return v.isValid() ? v.toInt() : 65535;
}

std::int32_t HeaderBoxBackColor(const QLineEdit* box)
{
    const QVariant v = box->property(BackProperty);
    return v.isValid() ? v.toInt() : 5242880;
}

void ApplyHeaderStyle(QLineEdit* box, const QString& text, const QString& fontName, double fontSize, bool bold,
    bool italic, const QString& foreColor, const QString& backColor)
{
    box->setText(text);
    QFont font = box->font();
    font.setFamily(fontName.trimmed().isEmpty() ? QStringLiteral("MS Sans Serif") : fontName);
    if (fontSize > 0)
        font.setPointSizeF(fontSize);
    font.setBold(bold);
    font.setItalic(italic);
    box->setFont(font);
    setColours(box, colourOf(foreColor).value_or(HeaderBoxForeColor(box)),
        colourOf(backColor).value_or(HeaderBoxBackColor(box)));
}

void RotateOptionalHeaders(const HeaderArea& main, const HeaderArea* projector)
{
    ModuleState& m = Module1;
    if (!m.gblnOptionalHeaders || m.gintOptionalHeaderCount <= 0) {
        main.text->hide();
        main.picture->show();
        if (projector) {
            projector->text->hide();
            projector->picture->show();
        }
        return;
    }
    if (m.gintOptionalHeaderPos >= m.gintOptionalHeaderCount) {
        m.gintOptionalHeaderPos = 0;
        if (m.gblnShowBaseHeader) {
            main.text->hide();
            if (projector) {
                projector->text->hide();
                projector->picture->show();
            }
            main.picture->show();
            return;
        }
    }
    ++m.gintOptionalHeaderPos;
    const int slot = m.gintOptionalHeaderPos - 1;
    // Keeps a count larger than the table from reading past its last slot.
    if (slot < 0 || slot >= ModuleState::OptionalHeaderSlots)
        return;
    applySlot(main.text, m.gudtOptionalHeaders[slot]);
    main.text->show();
    main.picture->hide();
    if (projector) {
        // Must follow applySlot, since text, font and colours are taken from the main box as it
        // now stands.
        copyToProjector(main.text, projector->text);
        projector->text->show();
        projector->picture->hide();
    }
}

// True means only that the file exists, even if it is too old or will not open; ReadFromHeaderFile
// then refreshes the dialog's boxes. Age is counted in minute boundaries, so a file saved at
// 13:00:59 is already too old at 19:00:00.
bool ApplyHeadersFile(const QDateTime& now)
{
    const QString path = HeaderFile::headersTxtPath();
    if (!FileExists(path))
        return false;
    ModuleState& m = Module1;
    // Cleared before the file is opened, so that an unreadable or old file leaves no lines to
    // rotate.
    m.gintOptionalHeaderCount = 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const HeaderFile::Parsed parsed = HeaderFile::read(file);
    // A time in the future counts as fresh; an unreadable time does not stop the lines.
    if (parsed.saved && HeaderFile::minutesBetween(*parsed.saved, now) >= 360)
        return true;
    for (int i = 0; i < HeaderFile::Lines; ++i)
        if (parsed.lines[i])
            m.gudtOptionalHeaders[i] = *parsed.lines[i];
    // Counting stops at the first blank text: "A", "", "C", "D" gives 1, and the later lines are
    // not shown.
    int count = 0;
    while (count < HeaderFile::Lines && !m.gudtOptionalHeaders[count].Text.trimmed().isEmpty())
        ++count;
    m.gintOptionalHeaderCount = static_cast<std::int16_t>(count);
    if (count > 0)
        m.gblnOptionalHeaders = true;
    return true;
}
