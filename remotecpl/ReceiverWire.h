#pragma once
// How the applet and the receiver driver (tools/receiverdriversim stands in for the
// maker's) talk over the per-user local socket "ReceiverDriver".
//
// Each message is one byte of kind, a 32-bit little-endian payload length and the
// payload, every number in it a 32-bit little-endian word and every text a word of
// length in UTF-16 units followed by those units (little-endian).
//   request  (GetProperty 1, SetProperty 2, Advise 3, Unadvise 4), applet to driver:
//            sequence, property id, cookie, value count, values
//   answer   (5), driver to applet, one per request with its sequence:
//            sequence, status (0 = done), string count, strings, word, value count, values
//            (an Advise is answered with the cookie as the one value)
//   event    (6), driver to every advised applet:
//            member (1..9), word count, words, text (the wide text of OnRemoteButton)
// A driver may send events at any moment, also between a request and its answer.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <variant>

namespace ReceiverWire {

inline const QString EndpointName = QStringLiteral("ReceiverDriver");

constexpr std::uint32_t StatusOk = 0;
constexpr std::uint32_t StatusFailed = 0x80004005; // E_FAIL
constexpr std::uint32_t StatusInvalidArgument = 0x80070057; // E_INVALIDARG

// Far above anything the receiver sends; a larger claim is a broken or hostile peer.
constexpr std::uint32_t MaxPayload = 64 * 1024;
constexpr std::uint32_t MaxValues = 1024;
constexpr std::uint32_t MaxStrings = 64;
constexpr std::uint32_t MaxTextUnits = 4096;

enum class Kind : std::uint8_t { GetProperty = 1, SetProperty = 2, Advise = 3, Unadvise = 4, Answer = 5, Event = 6 };

struct Request {
    Kind kind = Kind::GetProperty;
    std::uint32_t sequence = 0;
    std::uint32_t propertyId = 0;
    std::uint32_t cookie = 0;
    QList<std::uint32_t> values;
    bool operator==(const Request&) const = default;
};

struct Answer {
    std::uint32_t sequence = 0;
    std::uint32_t status = StatusOk;
    QStringList strings;
    std::uint32_t word = 0;
    QList<std::uint32_t> values;
    bool operator==(const Answer&) const = default;
};

struct Event {
    std::uint32_t member = 1;
    QList<std::uint32_t> words;
    QString text;
    bool operator==(const Event&) const = default;
};

using Message = std::variant<Request, Answer, Event>;

// False for what cannot go on the wire (too many values or strings, too long a text).
bool encodable(const Message& message);
// Empty for a message that is not encodable.
QByteArray encode(const Message& message);

// Takes one whole message off the front of `buffer`; nothing while it is incomplete.
// Sets *broken (and takes nothing) when the stream cannot be a message.
std::optional<Message> take(QByteArray& buffer, bool* broken);

// Whether an event has a member of the event interface with that member's word count.
bool eventShapeAccepted(const Event& event);

} // namespace ReceiverWire
