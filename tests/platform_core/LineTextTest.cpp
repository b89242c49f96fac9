// Lines of the system's text files: a field never carries a line break into a file,
// and a reader takes lines one at a time, whatever the rest of the input holds.
#include "platform/core/LineReader.h"
#include "platform/core/Text1252.h"

#include <QBuffer>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QStringList readAll(const QByteArray& bytes, qsizetype limit = LineReader::DefaultLineLimit)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    LineReader reader(buffer, limit);
    QStringList lines;
    while (const std::optional<QString> line = reader.next())
        lines << *line;
    EXPECT_FALSE(reader.failed());
    return lines;
}

} // namespace

TEST(OneLineTest, EachLineBreakInAFieldBecomesOneBlank)
{
    const struct {
        const char* field;
        const char* line;
    } cases[] = {
        { "plain", "plain" },
        { "a\r\nb", "a b" },
        { "a\rb\nc", "a b c" },
        { "a\n\rb", "a  b" }, // LF then CR are two breaks
        { "\r\n\r\n", "  " },
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text1252::oneLine(c.field), QString(c.line)) << c.field;

    // Whatever a writer is given, each field stays one line of its file.
    const QStringList fields { "What is\r\nthe answer?", "42\n", "T#Arial\rBlack#28#" };
    const QStringList back = Text1252::splitLines(Text1252::joinLines(fields));
    EXPECT_EQ(back, (QStringList { "What is the answer?", "42 ", "T#Arial Black#28#" }));
}

TEST(LineReaderTest, SplitsOnEveryLineEndAsTheWholeTextSplitterDoes)
{
    const QByteArray texts[]
        = { "", "a", "a\r\n", "a\r\nb\rc\nd", "a\n\rb", "\r\n\r\n", "a\r\r\nb\n", "\xe9t\xe9\r\n\x80" };
    for (const QByteArray& text : texts)
        EXPECT_EQ(readAll(text), Text1252::splitLines(Text1252::decode(text))) << text.toHex().constData();
}

TEST(LineReaderTest, LineEndsCutByItsReadsCountOnce)
{
    // Its reads are 16 KiB: a CR LF, or a line, across that boundary is still one.
    for (qsizetype at : { 16383, 16384, 16385, 32767 }) {
        QByteArray bytes(at, 'x');
        bytes += "\r\nnext\r\nlast";
        const QStringList lines = readAll(bytes, 1 << 20);
        ASSERT_EQ(lines.size(), 3) << at;
        EXPECT_EQ(lines.at(0).size(), at);
        EXPECT_EQ(lines.at(1), QStringLiteral("next"));
        EXPECT_EQ(lines.at(2), QStringLiteral("last"));
    }
}

TEST(LineReaderTest, ALineRunningPastTheLimitStopsTheReading)
{
    const struct {
        qsizetype firstLine; // bytes before the first line end
        qsizetype limit;
        bool stops;
    } cases[] = {
        { 10, 10, false },
        { 11, 10, true },
        { 4096, LineReader::DefaultLineLimit, false },
        { 4097, LineReader::DefaultLineLimit, true },
        // Lines that two reads make up.
        { 20000, 20000, false },
        { 20001, 20000, true },
        { 100000, LineReader::DefaultLineLimit, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstLine);
        QBuffer buffer;
        buffer.setData(QByteArray(c.firstLine, 'y') + "\nsecond\n");
        buffer.open(QIODevice::ReadOnly);
        LineReader reader(buffer, c.limit);
        const std::optional<QString> first = reader.next();
        EXPECT_EQ(reader.failed(), c.stops);
        if (c.stops) {
            EXPECT_FALSE(first);
            EXPECT_FALSE(reader.next()); // and nothing after it
            EXPECT_LE(buffer.pos(), c.limit + 16 * 1024);
        } else {
            EXPECT_EQ(first->size(), c.firstLine);
            EXPECT_EQ(reader.next(), QStringLiteral("second"));
        }
    }
}

// An input without end and without a line end is read no further than the limit.
TEST(LineReaderTest, EndlessInputWithoutALineEndStops)
{
    QFile zero(QStringLiteral("/dev/zero"));
    ASSERT_TRUE(zero.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    LineReader reader(zero);
    EXPECT_FALSE(reader.next());
    EXPECT_TRUE(reader.failed());
}

TEST(LineReaderTest, ReadsNoFurtherThanTheLinesTaken)
{
    QByteArray bytes = "one\r\ntwo\r\n";
    bytes += QByteArray(1 << 20, 'z');
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    LineReader reader(buffer);
    EXPECT_EQ(reader.next(), QStringLiteral("one"));
    EXPECT_EQ(reader.next(), QStringLiteral("two"));
    EXPECT_LE(buffer.pos(), 16 * 1024);
}
