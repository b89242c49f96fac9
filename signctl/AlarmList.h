#pragma once
// The active alarms of a control: an ordered list of records, each under its key, keys
// unique without regard to letter case. The newest alarm is first. Adding a key that is
// there and removing one that is not fail with the numbers the classic keyed collection
// reported, which the error log quotes.
#include "signctl/LumarollExport.h"
#include "signctl/MarqueeEnums.h"

#include <QList>
#include <QString>
#include <cstdint>

class LUMAROLL_EXPORT AlarmList {
public:
    static constexpr std::int32_t KeyAlreadyActive = 457;
    static constexpr std::int32_t KeyNotActive = 5;

    // 0 when added in front, else KeyAlreadyActive (the list is unchanged).
    std::int32_t add(const qwbAlarmType& alarm);
    // 0 when removed, else KeyNotActive.
    std::int32_t remove(const QString& key);
    void clear() { m_alarms.clear(); }

    int count() const { return int(m_alarms.size()); }
    const QList<qwbAlarmType>& items() const { return m_alarms; }

private:
    qsizetype indexOf(const QString& key) const;

    QList<qwbAlarmType> m_alarms;
};
