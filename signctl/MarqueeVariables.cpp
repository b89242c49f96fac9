// Sign variables: rewriting the STRING file behind a variable field of the template on
// show, without sending the template again.
#include "signctl/Marquee.h"
#include "signctl/NimbrelProtocol.h"
#include "signctl/SignPackets.h"
#include "signctl/SignText.h"

#include <QPointer>

using namespace mNimbrelProtocolRoutines;

bool Marquee::UpdateVariable(const QString& p_tName, const QString& p_tValue)
{
    return updateVariableRows(p_tName, p_tValue, QByteArray(), QByteArray(), QByteArray());
}

bool Marquee::UpdateVariableAdv(
    const QString& p_tName, const QString& p_tValue, const QString& p_tColor, std::int16_t p_iFlash)
{
    const QByteArray color = p_tColor.isEmpty() ? QByteArray() : GetColorCode(p_tColor);
    QByteArray flashOn;
    QByteArray flashOff;
    if (p_iFlash >= 1 && p_iFlash <= 5) {
        flashOn = GetFlashCode(1);
        flashOff = GetFlashCode(0);
        // A single-page template holds its text; the value needs a speed to flash there.
        if (m_props.MarqueeDisplayMode == qwbStateTemplate && !m_fMultiPageTemplate)
            flashOn.prepend(GetSpeedCode(QStringLiteral("4")));
    }
    return updateVariableRows(p_tName, p_tValue, color, flashOn, flashOff);
}

bool Marquee::updateVariableRows(const QString& name, const QString& value, const QByteArray& colorCode,
    const QByteArray& flashOn, const QByteArray& flashOff)
{
    if (!m_atVariables.exists)
        return false;
    QPointer<Marquee> self(this);
    const QString wanted = name.toUpper();
    bool written = false;
    // Bounds are read again on every round: a call that ran while a send waited may
    // have cleared the table.
    for (int i = 0; i < m_atVariables.count; ++i) {
        SignVariable& row = m_atVariables.rows[std::size_t(i)];
        if (row.name.toUpper() != wanted)
            continue;
        const int width = qMax(0, row.width.toInt());
        row.value = width == 0 ? value : value.left(width).leftJustified(width, QLatin1Char(' '));
        const char label = char(row.label.isEmpty() ? 0x20 : row.label.at(0).unicode());
        const QByteArray data = colorCode + flashOn + SignText::toSignBytes(row.value) + flashOff;
        const bool sent
            = SendToMarquee(SignPackets::stringFile(m_props.MarqueeType, m_props.MarqueeAddress, label, data));
        if (!self)
            return false;
        written = written || sent;
    }
    return written;
}
