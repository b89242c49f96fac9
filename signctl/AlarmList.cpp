/*
 * Keeps alarms in one list, where a linear key search guards both insertion and removal.
 */
#include "signctl/AlarmList.h"

qsizetype AlarmList::indexOf(const QString& key) const
{
    for (qsizetype i = 0; i < m_alarms.size(); ++i)
        if (m_alarms.at(i).tKey.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

std::int32_t AlarmList::add(const qwbAlarmType& alarm)
{
    // While "DOOR" is active, "door" is refused and the older record stays.
    if (indexOf(alarm.tKey) >= 0)
        return KeyAlreadyActive;
    m_alarms.prepend(alarm);
    return 0;
}

std::int32_t AlarmList::remove(const QString& key)
{
    const qsizetype at = indexOf(key);
    if (at < 0)
        return KeyNotActive;
    m_alarms.removeAt(at);
    return 0;
}
