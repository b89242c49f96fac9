/*
 * Pins down the bytes of the receiver protocol and what its decoder accepts. A message is a kind
 * byte, a 32-bit payload length with the low byte first, and the payload. take() has three
 * outcomes: it removes a whole message from the front of the buffer and returns it, it waits for
 * more bytes, or it reports the stream as broken. In the last two cases the buffer stays as it
 * was.
 */
#include "remotecpl/ReceiverWire.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace {

using namespace ReceiverWire;

// fromHex skips the blanks, so the literals can be grouped by field.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

TEST(ReceiverWireTest, GoldenBytes)
{
    Request get;
    get.kind = Kind::GetProperty;
    get.sequence = 1;
    get.propertyId = 17;
    EXPECT_EQ(encode(get).toHex(' '), hex("01 10000000 01000000 11000000 00000000 00000000").toHex(' '));

    // The length 0x18 is 24 bytes: four words, the last being the value count 2, and then the two
    // values.
    Request set;
    set.kind = Kind::SetProperty;
    set.sequence = 2;
    set.propertyId = 16;
    set.values = { 1, 0x8000 };
    EXPECT_EQ(
        encode(set).toHex(' '), hex("02 18000000 02000000 10000000 00000000 02000000 01000000 00800000").toHex(' '));

    // The length 0x22 is 34 bytes: sequence, status and string count (12), the text's length and
    // its one UTF-16 unit (6), a word and the value count (8), two values (8).
    Answer answer;
    answer.sequence = 1;
    answer.strings = { QStringLiteral("R") };
    answer.values = { 1, 0xFFFF };
    EXPECT_EQ(encode(answer).toHex(' '),
        hex("05 22000000 01000000 00000000 01000000 01000000 5200 00000000 02000000 01000000 ffff0000").toHex(' '));

    // An event has no sequence number: 0x0e is 14 bytes for the member, the word count, the text
    // length and one UTF-16 unit.
    Event event;
    event.member = 8;
    event.text = QStringLiteral("\u00e9");
    EXPECT_EQ(encode(event).toHex(' '), hex("06 0e000000 08000000 00000000 01000000 e900").toHex(' '));
}

TEST(ReceiverWireTest, EveryKindComesBackAsSent)
{
    Request advise;
    advise.kind = Kind::Advise;
    advise.sequence = 7;
    Request unadvise;
    unadvise.kind = Kind::Unadvise;
    unadvise.sequence = 8;
    unadvise.cookie = 3;
    Answer answer;
    answer.sequence = 0xFFFFFFFF;
    answer.status = StatusInvalidArgument;
    answer.strings = { QString(), QStringLiteral("Empfänger"), QStringLiteral("\U0001F600") };
    answer.word = 0xDEADBEEF;
    Event event;
    event.member = 1;
    event.words = QList<std::uint32_t>(11, 0xA5A5A5A5);
    event.text = QStringLiteral("Taste ß");

    const Message messages[] = { advise, unadvise, answer, event };
    // All messages lie end to end in one buffer, so take() must stop exactly where each one ends.
    QByteArray stream;
    for (const Message& m : messages)
        stream += encode(m);
    for (const Message& m : messages) {
        // Set to the opposite of what is expected, so the check fails if take() leaves it
        // unwritten.
        bool broken = true;
        const auto taken = take(stream, &broken);
        ASSERT_TRUE(taken.has_value());
        EXPECT_FALSE(broken);
        EXPECT_TRUE(*taken == m);
    }
    EXPECT_TRUE(stream.isEmpty());
}

TEST(ReceiverWireTest, PartOfAMessageWaitsForTheRest)
{
    Event event;
    event.words = QList<std::uint32_t>(11, 1);
    event.text = QStringLiteral("Ok");
    const QByteArray whole = encode(event);
    // The message has 65 bytes: 5 of header, 4 for the member, 48 for the words with their count
    // and 8 for the text with its length. Each cut from 0 to 64 must wait.
    for (qsizetype size = 0; size < whole.size(); ++size) {
        QByteArray part = whole.left(size);
        bool broken = true;
        EXPECT_FALSE(take(part, &broken).has_value()) << size;
        EXPECT_FALSE(broken) << size;
        EXPECT_EQ(part.size(), size);
    }
}

// Writes the payload's true length, so such a case is refused for its kind or content and not for
// a wrong length.
QByteArray frame(char kind, const QByteArray& payload)
{
    QByteArray out(1, kind);
    char length[4];
    qToLittleEndian(std::uint32_t(payload.size()), length);
    return out + QByteArray(length, 4) + payload;
}

TEST(ReceiverWireTest, StreamsThatCannotBeMessagesAreBroken)
{
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // A request without values takes 16 bytes, so 12 are too few and 17 leave one over. Other
    // cases announce more than follows, such as 5 values with one present, or exceed a limit:
    // 0x401 values, 0x41 strings, 0x1001 text units. The length 0x10001 is refused from the header
    // alone, without waiting for a payload.
    const Case cases[] = {
        { "unknown kind", frame(9, QByteArray(16, 0)) },
        { "kind 0", frame(0, QByteArray(16, 0)) },
        { "length beyond the limit", hex("01 01000100") },
        { "request too short", frame(1, QByteArray(12, 0)) },
        { "request with bytes left over", frame(1, QByteArray(17, 0)) },
        { "value count past the payload", frame(1, hex("01000000 11000000 00000000 05000000 01000000")) },
        { "value count beyond the limit", frame(2, hex("01000000 10000000 00000000 01040000")) },
        { "string count beyond the limit",
            frame(5, hex("01000000 00000000 41000000") + QByteArray(0x41 * 4, 0) + QByteArray(8, 0)) },
        { "text past the payload", frame(6, hex("01000000 00000000 03000000 4100")) },
        { "text beyond the limit", frame(6, hex("01000000 00000000 01100000") + QByteArray(0x1001 * 2, 'a')) },
    };
    for (const Case& c : cases) {
        QByteArray buffer = c.bytes;
        bool broken = false;
        EXPECT_FALSE(take(buffer, &broken).has_value()) << c.what;
        EXPECT_TRUE(broken) << c.what;
        EXPECT_EQ(buffer, c.bytes) << c.what;
    }
}

// An empty array is how encode() refuses, so a caller must check for it before sending. A text of
// exactly MaxTextUnits still passes; one unit more does not.
TEST(ReceiverWireTest, WhatTheWireCannotCarryIsNotEncoded)
{
    Request request;
    request.kind = Kind::SetProperty;
    request.values = QList<std::uint32_t>(MaxValues + 1, 0);
    EXPECT_FALSE(encodable(request));
    EXPECT_TRUE(encode(request).isEmpty());
    // A Request may only carry one of the request kinds.
    Request notARequest;
    notARequest.kind = Kind::Answer;
    EXPECT_TRUE(encode(notARequest).isEmpty());
    Event event;
    event.text = QString(MaxTextUnits + 1, QLatin1Char('x'));
    EXPECT_TRUE(encode(event).isEmpty());
    event.text = QString(MaxTextUnits, QLatin1Char('x'));
    EXPECT_FALSE(encode(event).isEmpty());
}

TEST(ReceiverWireTest, EventsMustHaveTheirMembersShape)
{
    // Indexed by member, with entry 0 as a filler: member 1 needs 11 words, member 5 needs 3. One
    // word more is refused each time.
    const int counts[] = { 0, 11, 1, 1, 5, 3, 10, 1, 0, 9 };
    for (std::uint32_t member = 1; member <= 9; ++member) {
        Event event;
        event.member = member;
        event.words = QList<std::uint32_t>(counts[member], 0);
        EXPECT_TRUE(eventShapeAccepted(event)) << member;
        event.words.append(0);
        EXPECT_FALSE(eventShapeAccepted(event)) << member;
    }
    Event outside;
    outside.member = 0;
    EXPECT_FALSE(eventShapeAccepted(outside));
    outside.member = 10;
    EXPECT_FALSE(eventShapeAccepted(outside));
}

} // namespace
