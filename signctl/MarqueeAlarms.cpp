// Alarms: ALARM entries of the message file that take over the sign until they are
// acknowledged, after which the template or string they interrupted comes back.
#include "signctl/Marquee.h"
#include "signctl/SignPackets.h"

#include <QPointer>

namespace {

QString alarmKey(const QString& messageFile, const QString& alarmName)
{
    return QStringLiteral("qwb_") + messageFile + QLatin1Char('\\') + alarmName;
}

// The list's own failure, quoted the way the log has always shown it.
MarqueeError listFailure(const QString& procedure, const QString& attempt, const QString& key, std::int32_t number)
{
    return MarqueeError::own(QStringLiteral("Error: ") + QString::number(MarqueeError::OwnNumber)
        + QStringLiteral(", QWBMarqueeControl[") + procedure + QStringLiteral("]; Attempt to ") + attempt
        + QStringLiteral(" '") + key + QStringLiteral("' resulted in error number ") + QString::number(number));
}

} // namespace

bool Marquee::UpdateAlarmDisplay(QByteArray& alarmText)
{
    const auto body = composeEntry(MessageFile::EntryKind::Alarm, QStringLiteral("UpdateAlarmDisplay"));
    if (!body)
        return false;
    alarmText = *body;
    return true;
}

bool Marquee::sendAlarms()
{
    QByteArray data;
    for (const qwbAlarmType& alarm : m_colAlarms.items())
        data += alarm.tAscii.toLatin1(); // one character per composed byte
    return SendToMarquee(SignPackets::textFile(m_props.MarqueeType, m_props.MarqueeAddress, data));
}

bool Marquee::AlarmAdd()
{
    QByteArray text;
    if (!UpdateAlarmDisplay(text))
        return false;
    const QString key = alarmKey(m_props.MessageFile, m_props.AlarmName);
    if (const std::int32_t refused = m_colAlarms.add(qwbAlarmType { key, QString::fromLatin1(text) })) {
        Trap(QStringLiteral("AlarmAdd"), listFailure(QStringLiteral("AlarmAdd"), QStringLiteral("add"), key, refused));
        return false;
    }
    QPointer<Marquee> self(this);
    const bool sent = sendAlarms();
    if (!self || !sent)
        return false; // the alarm stays listed and goes out with the next alarm sent
    if (m_props.MarqueeDisplayMode != qwbStateAlarm) {
        m_bSavedDisplayMode = m_props.MarqueeDisplayMode;
        m_tSavedMessageFile = m_props.MessageFile;
        m_tSavedName = m_props.MarqueeDisplayMode == qwbStateTemplate ? m_props.TemplateName : m_props.StringName;
        m_props.MarqueeDisplayMode = qwbStateAlarm;
        m_fSavedDisplay = true;
    }
    return true;
}

bool Marquee::AlarmAcknowledge()
{
    const QString key = alarmKey(m_props.MessageFile, m_props.AlarmName);
    if (const std::int32_t refused = m_colAlarms.remove(key)) {
        Trap(QStringLiteral("AlarmAcknowledge"),
            listFailure(QStringLiteral("AlarmAcknowledge"), QStringLiteral("remove"), key, refused));
        return false;
    }
    if (m_colAlarms.count() > 0) {
        // The acknowledged alarm is off the list either way; the result tells whether it
        // is off the sign too.
        return sendAlarms();
    }
    return restoreSavedDisplay(QStringLiteral("AlarmAcknowledge"));
}

bool Marquee::AlarmAcknowledgeAll()
{
    m_colAlarms.clear();
    return restoreSavedDisplay(QStringLiteral("AlarmAcknowledgeAll"));
}

bool Marquee::restoreSavedDisplay(const QString& procedure)
{
    QPointer<Marquee> self(this);
    if (!m_fSavedDisplay)
        return Clear() && self;
    if (m_bSavedDisplayMode != qwbStateTemplate && m_bSavedDisplayMode != qwbStateTextString)
        return Clear() && self;
    const bool isTemplate = m_bSavedDisplayMode == qwbStateTemplate;
    const QString savedFile = m_tSavedMessageFile;
    const QString savedName = m_tSavedName;
    setMessageFile(savedFile);
    if (isTemplate)
        setTemplateName(savedName);
    else
        setStringName(savedName);
    if (savedFile.isEmpty() || savedName.isEmpty())
        return Clear() && self;

    // The STRING files keep their values, so the template comes back with its last ones.
    ClearButSaveVaribles();
    if (!self)
        return false;
    const bool shown = isTemplate ? UpdateTemplateDisplay() : UpdateStringDisplay();
    if (!self)
        return false;
    if (!shown) {
        Trap(procedure,
            MarqueeError::own(
                QStringLiteral("Could not restore mode to %1 using '%2' and '%3'")
                    .arg(isTemplate ? QStringLiteral("Template") : QStringLiteral("String"), savedFile, savedName)));
        return false;
    }
    m_props.MarqueeDisplayMode = m_bSavedDisplayMode;
    return true;
}
