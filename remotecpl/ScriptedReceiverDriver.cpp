/*
 * Plays the receiver driver from memory. Property calls read and write a table, each driver call
 * is logged before its outcome is decided, and the raise methods call the advised sink directly,
 * before they return. One sink can be advised at a time, and it must stay alive until Unadvise,
 * since a bare pointer to it is kept.
 */
#include "remotecpl/ScriptedReceiverDriver.h"

ScriptedReceiverDriver::ScriptedReceiverDriver() = default;

void ScriptedReceiverDriver::setProperty(std::uint32_t propertyId, const QList<std::uint32_t>& values)
{
    m_properties.insert(propertyId, values);
}

QList<QList<std::uint32_t>> ScriptedReceiverDriver::writes(std::uint32_t propertyId) const
{
    QList<QList<std::uint32_t>> result;
    for (const Call& call : m_calls) {
        if (call.kind == Call::Kind::Set && call.propertyId == propertyId)
            result.append(call.values);
    }
    return result;
}

bool ScriptedReceiverDriver::raiseRemoteButton(const RemoteButtonEvent& event)
{
    if (!m_sink)
        return false;
    m_sink->OnRemoteButton(event);
    return true;
}

bool ScriptedReceiverDriver::raiseOtherEvent(int member)
{
    // Member 1 is the remote button, which has its own raise method. The range check also guards
    // the index into WordCounts; the words sent are all zero.
    if (!m_sink || member < 2 || member > ReceiverDriverEvents::MemberCount)
        return false;
    m_sink->OnOtherEvent(member, QList<std::uint32_t>(ReceiverDriverEvents::WordCounts[member], 0));
    return true;
}

DriverPropertyAnswer ScriptedReceiverDriver::GetDriverProperty(std::uint32_t propertyId)
{
    m_calls.append({ Call::Kind::Get, propertyId, {}, 0 });
    DriverPropertyAnswer answer;
    const auto found = m_properties.constFind(propertyId);
    if (found == m_properties.constEnd())
        return answer;
    answer.succeeded = true;
    answer.values = *found;
    return answer;
}

bool ScriptedReceiverDriver::SetDriverProperty(std::uint32_t propertyId, const QList<std::uint32_t>& values)
{
    m_calls.append({ Call::Kind::Set, propertyId, values, 0 });
    if (m_refuseWrites)
        return false;
    m_properties.insert(propertyId, values);
    // Mirrors the write into the property that is read: writing { 1, 0x10 } makes the next mask
    // read give channel 5.
    if (propertyId == ReceiverProperty::ChannelMaskWrite && values.size() >= 2)
        m_properties.insert(ReceiverProperty::ChannelMaskRead, { 1, values.at(1) });
    return true;
}

std::uint32_t ScriptedReceiverDriver::Advise(ReceiverDriverEvents* sink)
{
    m_calls.append({ Call::Kind::Advise, 0, {}, 0 });
    // A refusal answers 0, which no successful call returns here because the cookies start at 1.
    if (m_refuseAdvise || !sink || m_sink)
        return 0;
    m_sink = sink;
    m_cookie = m_nextCookie++;
    return m_cookie;
}

bool ScriptedReceiverDriver::Unadvise(std::uint32_t cookie)
{
    m_calls.append({ Call::Kind::Unadvise, 0, {}, cookie });
    // Zero needs its own check: m_cookie is 0 while nothing is advised, so the comparison alone
    // would accept it.
    if (cookie == 0 || cookie != m_cookie)
        return false;
    m_sink = nullptr;
    m_cookie = 0;
    return true;
}
