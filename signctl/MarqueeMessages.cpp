// Display modes: which content text file A shows (a TEMPLATE, a STRING or the alarms),
// and the routines that send a TEMPLATE or STRING of the message file.
#include "signctl/Marquee.h"
#include "signctl/MessageComposer.h"
#include "signctl/SignPackets.h"

#include <QPointer>

// Composes a TEMPLATE, STRING or ALARM entry of the message file into the body of text file A, and
// switches the sign between these modes. The entry name comes from the properties, the entry is
// looked up in the loaded document, and MessageComposer turns it into bytes that sendEntry passes
// to SendToMarquee. A failed load or lookup is trapped on the spot and yields no body, so nothing
// is sent. ChangeMode has to clear before it sends, since Clear blanks text file A and resets the
// variables the composer works with.
std::optional<QByteArray> Marquee::composeEntry(MessageFile::EntryKind kind, const QString& procedure)
{
    const QString name = kind == MessageFile::EntryKind::Template ? m_props.TemplateName
        : kind == MessageFile::EntryKind::String                  ? m_props.StringName
                                                                  : m_props.AlarmName;
    QDomDocument document;
    if (const auto failure = m_messageFile.load(m_props.MessageFile, document)) {
        Trap(procedure, MessageFile::loadError(kind, *failure, name));
        return std::nullopt;
    }
    const MessageFile::Lookup found = MessageFile::findEntry(document, kind, name);
    if (found.nameless) {
        Trap(procedure, MessageFile::namelessError(kind, m_props.MessageFile));
        return std::nullopt;
    }
    if (found.entry.isNull()) {
        Trap(procedure, MessageFile::notFoundError(kind, name, m_props.MessageFile));
        return std::nullopt;
    }
    MessageComposer composer(
        m_props.MarqueeType, m_atVariables, [this](const QString& p, const MarqueeError& e) { Trap(p, e); });
    if (kind == MessageFile::EntryKind::Template)
        return composer.templateBody(found.entry, m_fMultiPageTemplate);
    return composer.textEntryBody(found.entry);
}

bool Marquee::sendEntry(MessageFile::EntryKind kind, const QString& procedure)
{
    const auto body = composeEntry(kind, procedure);
    return body && SendToMarquee(SignPackets::textFile(m_props.MarqueeType, m_props.MarqueeAddress, *body));
}

bool Marquee::UpdateTemplateDisplay()
{
    return sendEntry(MessageFile::EntryKind::Template, QStringLiteral("UpdateTemplateDisplay"));
}

bool Marquee::UpdateStringDisplay()
{
    return sendEntry(MessageFile::EntryKind::String, QStringLiteral("UpdateStringDisplay"));
}

bool Marquee::ClearVariables()
{
    // Without a table nothing is sent and the result is false.
    if (!m_atVariables.exists)
        return false;
    QPointer<Marquee> self(this);
    // Bounds are read again on every round: a call that ran while a send waited may
    // have cleared the table.
    for (int i = 0; i < m_atVariables.count; ++i) {
        SignVariable& row = m_atVariables.rows[std::size_t(i)];
        // A width that is not a number converts to 0 and gives an empty value; a negative one is
        // raised to 0.
        const QString blanks(qMax(0, row.width.toInt()), QLatin1Char(' '));
        row.value = blanks;
        // Only the first character of the label names the string file, and an empty label becomes
        // a space. It is read before the send because row may no longer be valid afterwards.
        const char label = char(row.label.isEmpty() ? 0x20 : row.label.at(0).unicode());
        const bool sent = SendToMarquee(
            SignPackets::stringFile(m_props.MarqueeType, m_props.MarqueeAddress, label, blanks.toLatin1()));
        if (!self || !sent)
            return false;
    }
    return true;
}

bool Marquee::ChangeMode(const QString& p_tNewMode)
{
    QPointer<Marquee> self(this);
    const QString mode = p_tNewMode.toUpper();
    // While alarms are listed, a change to STRING or TEMPLATE is refused without a trap; a change
    // to ALARM still goes through.
    const bool alarmsOnShow = m_props.MarqueeDisplayMode == qwbStateAlarm && m_colAlarms.count() > 0;

    if (mode == QLatin1String("1") || mode == QLatin1String("STRING")) {
        m_fMultiPageTemplate = false;
        if (alarmsOnShow)
            return false;
        Clear();
        if (!self)
            return false;
        const bool shown = UpdateStringDisplay();
        if (!self)
            return false;
        // String mode is entered even if the text could not be sent, while template mode below
        // needs the template to have gone out.
        m_props.MarqueeDisplayMode = qwbStateTextString;
        return shown;
    }
    if (mode == QLatin1String("2") || mode == QLatin1String("ALARM")) {
        m_fMultiPageTemplate = false;
        // Forgets what the alarms interrupted: acknowledging the last alarm then clears the sign
        // instead of bringing older content back.
        m_fSavedDisplay = false;
        const bool blanked = Clear();
        if (!self)
            return false;
        m_props.MarqueeDisplayMode = qwbStateAlarm;
        // The mode is alarms either way; whether the sign went blank is the result.
        return blanked;
    }
    if (mode == QLatin1String("0") || mode == QLatin1String("TEMPLATE")) {
        if (alarmsOnShow)
            return false;
        Clear();
        if (!self)
            return false;
        const bool shown = UpdateTemplateDisplay();
        if (!self || !shown)
            return false;
        const bool blanked = ClearVariables();
        if (!self)
            return false;
        m_props.MarqueeDisplayMode = qwbStateTemplate;
        return blanked;
    }
    Trap(QStringLiteral("ChangeMode"),
        MarqueeError::own(QStringLiteral("Invalid mode.  Cannot change to mode: ") + p_tNewMode));
    return false;
}
