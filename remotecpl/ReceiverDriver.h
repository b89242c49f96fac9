#pragma once
// The receiver driver: the remote maker's object through which the applet reads and
// writes the wireless remote receiver's settings and hears of buttons pressed on its
// remotes.
//
// Who calls what: the settings sheet creates one driver through a DriverFactory when it
// is built, reads property 17 when its page starts, writes property 16 on Apply and OK,
// and advises one event sink for the sheet's life. Events reach the sink on the thread
// that made the driver, from its event loop, never from inside a driver call.
// Release: the sink must be unadvised before it is destroyed; dropping the last
// reference to the driver ends its connection to the receiver.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

// Receiver properties the applet uses.
namespace ReceiverProperty {
constexpr std::uint32_t ChannelMaskWrite = 16; // values: 1, then the mask
constexpr std::uint32_t ChannelMaskRead = 17; // the second value is the mask
} // namespace ReceiverProperty

// What GetDriverProperty hands back; the applet reads only the values.
struct DriverPropertyAnswer {
    bool succeeded = false;
    QStringList strings;
    std::uint32_t word = 0; // the eighth word of the call, meaning left to the driver
    QList<std::uint32_t> values; // empty when nothing came back
};

// OnRemoteButton's eleven argument words. Word 2 (index 1) is where the driver points at
// a wide text; that text travels in `text`. Word 3 holds the channel in its low byte
// (0 for channel 1), word 6 the signed command code.
struct RemoteButtonEvent {
    std::array<std::uint32_t, 11> words {};
    QString text;

    std::uint32_t channelWord() const { return words[2]; }
    std::int32_t commandCode() const { return std::int32_t(words[5]); }
};

// The driver's event interface. Member 1 is OnRemoteButton; members 2 to 9 carry only
// argument words (1, 1, 5, 3, 10, 1, 0 and 9 of them).
class ReceiverDriverEvents {
public:
    static constexpr int MemberCount = 9;
    // Argument words of member 1..9 (index 0 unused).
    static constexpr std::array<int, MemberCount + 1> WordCounts { 0, 11, 1, 1, 5, 3, 10, 1, 0, 9 };

    virtual ~ReceiverDriverEvents() = default;
    virtual void OnRemoteButton(const RemoteButtonEvent& event) = 0;
    virtual void OnOtherEvent(int member, const QList<std::uint32_t>& words) = 0;
};

class ReceiverDriver {
public:
    virtual ~ReceiverDriver() = default;

    virtual DriverPropertyAnswer GetDriverProperty(std::uint32_t propertyId) = 0;
    // False when the receiver did not take the values; the values stay the caller's.
    virtual bool SetDriverProperty(std::uint32_t propertyId, const QList<std::uint32_t>& values) = 0;

    // Starts delivering events to the sink (not owned). The cookie, 0 when refused.
    virtual std::uint32_t Advise(ReceiverDriverEvents* sink) = 0;
    virtual bool Unadvise(std::uint32_t cookie) = 0;
};

// Makes the driver object; null when it cannot be created (driver not installed).
using DriverFactory = std::function<std::shared_ptr<ReceiverDriver>()>;
