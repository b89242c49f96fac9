// Showing text on the sign, resetting it and clearing it.
#include "signctl/Marquee.h"
#include "signctl/SignPackets.h"

#include <QPointer>

// Builds packets from the stored sign type and address and hands them to SendToMarquee. Both
// clearing routines blank text file A first and stop if that fails; only afterwards do they reset
// the variable table, and Clear blanks the registered string files in between.
bool Marquee::QuickDisplay(const QString& p_tText, const QString& p_tColor, const QString& p_tFont,
    const QString& p_tMode, const QString& p_tSpecial, const QString& p_tPosition)
{
    const SignPackets::QuickDisplayArgs args { p_tText, p_tColor, p_tFont, p_tMode, p_tSpecial, p_tPosition };
    return SendToMarquee(SignPackets::quickDisplay(m_props.MarqueeType, m_props.MarqueeAddress, args));
}

bool Marquee::Reset()
{
    return SendToMarquee(SignPackets::softReset(m_props.MarqueeType, m_props.MarqueeAddress));
}

bool Marquee::blankTextFileA(const QString& source)
{
    QPointer<Marquee> self(this);
    const bool blanked = SendToMarquee(SignPackets::blankTextFile(m_props.MarqueeType, m_props.MarqueeAddress));
    if (!self)
        return false;
    if (!blanked)
        Trap(QStringLiteral("Clear"),
            MarqueeError::own(QStringLiteral("Failure consequence of SendToMarquee failure."), source));
    return blanked;
}

bool Marquee::Clear()
{
    QPointer<Marquee> self(this);
    if (!blankTextFileA(QStringLiteral("Clear()")) || !self)
        return false;
    // The count is taken before the first send, so the loop keeps its length even if a call that
    // runs during a send empties the table. A string file that could not be blanked does not stop
    // the others.
    const int registered = m_atVariables.count;
    for (int i = 0; i < registered; ++i) {
        SendToMarquee(SignPackets::blankStringFile(m_props.MarqueeType, m_props.MarqueeAddress, i));
        if (!self)
            return false;
    }
    resetVariables();
    return true;
}

bool Marquee::ClearButSaveVaribles()
{
    QPointer<Marquee> self(this);
    if (!blankTextFileA(QStringLiteral("ClearButSaveVaribles()")) || !self)
        return false;
    resetVariables();
    return true;
}
