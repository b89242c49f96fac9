/*
 * Turns messages into frames and back: one kind byte, a four-byte little-endian payload length,
 * then the payload. encode refuses what encodable rejects and lays out the fields with Writer;
 * take cuts one whole frame off the front of the caller's buffer and has decode read it through
 * Reader. decode reads fields in the order encode writes them, so the two must change together.
 * Nothing is kept between calls.
 */
#include "remotecpl/ReceiverWire.h"

#include "remotecpl/ReceiverDriver.h"

#include <QtEndian>

namespace ReceiverWire {
namespace {

constexpr qsizetype HeaderSize = 5;

class Writer {
public:
    void word(std::uint32_t value)
    {
        char bytes[4];
        qToLittleEndian(value, bytes);
        m_out.append(bytes, 4);
    }
    void words(const QList<std::uint32_t>& values)
    {
        word(std::uint32_t(values.size()));
        for (std::uint32_t v : values)
            word(v);
    }
    void text(const QString& value)
    {
        // Counts UTF-16 units, not characters or bytes: the text AB takes 4 + 2 * 2 = 8 bytes, and
        // a character outside the basic plane counts as two.
        word(std::uint32_t(value.size()));
        for (QChar c : value) {
            char bytes[2];
            qToLittleEndian(c.unicode(), bytes);
            m_out.append(bytes, 2);
        }
    }
    const QByteArray& bytes() const { return m_out; }

private:
    QByteArray m_out;
};

// Reads a payload, failing (for good) on the first field that runs past its end or
// claims more than the wire allows.
class Reader {
public:
    explicit Reader(QByteArrayView payload)
        : m_in(payload)
    {
    }
    bool ok() const { return m_ok; }
    bool atEnd() const { return m_at == m_in.size(); }

    std::uint32_t word()
    {
        if (!m_ok || m_in.size() - m_at < 4) {
            // The failure sticks and later reads return 0, so decode can read on and ask ok() at
            // the end; a 0 alone does not tell failure from a real zero.
            m_ok = false;
            return 0;
        }
        const auto value = qFromLittleEndian<std::uint32_t>(m_in.data() + m_at);
        m_at += 4;
        return value;
    }
    QList<std::uint32_t> words(std::uint32_t limit)
    {
        const std::uint32_t count = word();
        QList<std::uint32_t> values;
        // The count is checked against the bytes left before anything is reserved, so a false
        // count costs no memory. In 32 bits a product such as 0x40000000 * 4 would wrap to 0.
        if (!m_ok || count > limit || std::uint64_t(count) * 4 > std::uint64_t(m_in.size() - m_at)) {
            m_ok = false;
            return values;
        }
        values.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i)
            values.append(word());
        return values;
    }
    QString text()
    {
        const std::uint32_t units = word();
        if (!m_ok || units > MaxTextUnits || std::uint64_t(units) * 2 > std::uint64_t(m_in.size() - m_at)) {
            m_ok = false;
            return QString();
        }
        QString value(qsizetype(units), Qt::Uninitialized);
        for (std::uint32_t i = 0; i < units; ++i) {
            value[i] = QChar(qFromLittleEndian<char16_t>(m_in.data() + m_at));
            m_at += 2;
        }
        return value;
    }

private:
    QByteArrayView m_in;
    qsizetype m_at = 0;
    bool m_ok = true;
};

bool isRequestKind(Kind kind)
{
    return kind == Kind::GetProperty || kind == Kind::SetProperty || kind == Kind::Advise || kind == Kind::Unadvise;
}

std::optional<Message> decode(Kind kind, QByteArrayView payload)
{
    Reader in(payload);
    Message message;
    if (isRequestKind(kind)) {
        Request request;
        request.kind = kind;
        request.sequence = in.word();
        request.propertyId = in.word();
        request.cookie = in.word();
        request.values = in.words(MaxValues);
        message = request;
    } else if (kind == Kind::Answer) {
        Answer answer;
        answer.sequence = in.word();
        answer.status = in.word();
        const std::uint32_t count = in.word();
        if (count > MaxStrings)
            return std::nullopt;
        for (std::uint32_t i = 0; i < count && in.ok(); ++i)
            answer.strings.append(in.text());
        answer.word = in.word();
        answer.values = in.words(MaxValues);
        message = answer;
    } else if (kind == Kind::Event) {
        Event event;
        event.member = in.word();
        event.words = in.words(MaxValues);
        event.text = in.text();
        message = event;
    } else {
        return std::nullopt;
    }
    // Leftover bytes are refused as well as missing ones: the fields must use up the payload
    // exactly.
    if (!in.ok() || !in.atEnd())
        return std::nullopt;
    return message;
}

} // namespace

bool encodable(const Message& message)
{
    // A request carries its own kind, so one marked as an answer or event is refused; decode would
    // read its payload with the wrong layout.
    if (const auto* request = std::get_if<Request>(&message))
        return isRequestKind(request->kind) && request->values.size() <= qsizetype(MaxValues);
    if (const auto* answer = std::get_if<Answer>(&message)) {
        if (answer->strings.size() > qsizetype(MaxStrings) || answer->values.size() > qsizetype(MaxValues))
            return false;
        for (const QString& s : answer->strings) {
            if (s.size() > qsizetype(MaxTextUnits))
                return false;
        }
        return true;
    }
    const auto& event = std::get<Event>(message);
    return event.words.size() <= qsizetype(MaxValues) && event.text.size() <= qsizetype(MaxTextUnits);
}

QByteArray encode(const Message& message)
{
    // An empty array can only mean refusal, since a frame has at least its five header bytes.
    if (!encodable(message))
        return QByteArray();
    Writer payload;
    Kind kind = Kind::Event;
    if (const auto* request = std::get_if<Request>(&message)) {
        kind = request->kind;
        payload.word(request->sequence);
        payload.word(request->propertyId);
        payload.word(request->cookie);
        payload.words(request->values);
    } else if (const auto* answer = std::get_if<Answer>(&message)) {
        kind = Kind::Answer;
        payload.word(answer->sequence);
        payload.word(answer->status);
        payload.word(std::uint32_t(answer->strings.size()));
        for (const QString& s : answer->strings)
            payload.text(s);
        payload.word(answer->word);
        payload.words(answer->values);
    } else {
        const auto& event = std::get<Event>(message);
        payload.word(event.member);
        payload.words(event.words);
        payload.text(event.text);
    }
    Writer frame;
    QByteArray out(1, char(kind));
    // The length counts the payload alone. A GetProperty request without values is four words, 16
    // bytes, so its frame is 1 + 4 + 16 = 21 bytes.
    frame.word(std::uint32_t(payload.bytes().size()));
    out += frame.bytes();
    out += payload.bytes();
    return out;
}

std::optional<Message> take(QByteArray& buffer, bool* broken)
{
    *broken = false;
    // No message while broken is false means more bytes are needed; the buffer is left untouched.
    if (buffer.size() < HeaderSize)
        return std::nullopt;
    const auto kind = static_cast<Kind>(buffer.at(0));
    const auto length = qFromLittleEndian<std::uint32_t>(buffer.constData() + 1);
    // Checked before waiting for the payload, or an oversized length would keep the caller waiting
    // for bytes that may never come.
    if (length > MaxPayload || !(isRequestKind(kind) || kind == Kind::Answer || kind == Kind::Event)) {
        *broken = true;
        return std::nullopt;
    }
    if (buffer.size() < HeaderSize + qsizetype(length))
        return std::nullopt;
    auto message = decode(kind, QByteArrayView(buffer).sliced(HeaderSize, length));
    if (!message) {
        *broken = true;
        return std::nullopt;
    }
    // Removed only now because decode reads through a view of the buffer; the message holds its
    // own copies. With 25 bytes and a 21-byte frame, 4 stay for the next call.
    buffer.remove(0, HeaderSize + length);
    return message;
}

bool eventShapeAccepted(const Event& event)
{
    // Guards the table index below and keeps out member 0, whose entry of 0 would match an event
    // without words.
    if (event.member < 1 || event.member > std::uint32_t(ReceiverDriverEvents::MemberCount))
        return false;
    // For member 1 this means exactly 11 words, which LocalReceiverDriver::deliverEvents copies
    // into a fixed array of 11.
    return event.words.size() == ReceiverDriverEvents::WordCounts[event.member];
}

} // namespace ReceiverWire
