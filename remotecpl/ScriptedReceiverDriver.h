#pragma once
// A receiver driver that a test (or a demonstration without the hardware) scripts: it
// keeps property values in memory, logs every call, and raises the events it is told
// to, at once, to the advised sink.
//
// Property 16 written with two or more values is read back as property 17, as the
// receiver does with its channel setting.
#include "remotecpl/ReceiverDriver.h"

#include <QHash>

class ScriptedReceiverDriver final : public ReceiverDriver {
public:
    struct Call {
        enum class Kind { Get, Set, Advise, Unadvise };
        Kind kind;
        std::uint32_t propertyId = 0;
        QList<std::uint32_t> values;
        std::uint32_t cookie = 0;
    };

    ScriptedReceiverDriver();

    // What GetDriverProperty answers for a property; a property never set answers nothing.
    void setProperty(std::uint32_t propertyId, const QList<std::uint32_t>& values);
    void setChannelMask(std::uint32_t mask) { setProperty(ReceiverProperty::ChannelMaskRead, { 1, mask }); }
    void refuseAdvise(bool refuse = true) { m_refuseAdvise = refuse; }
    // SetDriverProperty answers false and keeps nothing (the call is still logged).
    void refuseWrites(bool refuse = true) { m_refuseWrites = refuse; }

    const QList<Call>& calls() const { return m_calls; }
    // The values of every SetDriverProperty, in order.
    QList<QList<std::uint32_t>> writes(std::uint32_t propertyId) const;
    bool advised() const { return m_sink != nullptr; }

    // Raise an event to the advised sink; false when none is advised.
    bool raiseRemoteButton(const RemoteButtonEvent& event);
    bool raiseOtherEvent(int member);

    DriverPropertyAnswer GetDriverProperty(std::uint32_t propertyId) override;
    bool SetDriverProperty(std::uint32_t propertyId, const QList<std::uint32_t>& values) override;
    std::uint32_t Advise(ReceiverDriverEvents* sink) override;
    bool Unadvise(std::uint32_t cookie) override;

private:
    QHash<std::uint32_t, QList<std::uint32_t>> m_properties;
    QList<Call> m_calls;
    ReceiverDriverEvents* m_sink = nullptr;
    std::uint32_t m_cookie = 0;
    std::uint32_t m_nextCookie = 1;
    bool m_refuseAdvise = false;
    bool m_refuseWrites = false;
};
