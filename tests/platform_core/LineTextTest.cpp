// Lines of the system's text files: a field never carries a line break into a file,
// and a reader takes lines one at a time, whatever the rest of the input holds.
#include "platform/core/LineReader.h"
#include "platform/core/Text1252.h"

#include <QBuffer>
#include <algorithm>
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

TEST(LineReaderTest, ALineRunningPastTheLimitIsCutAndTheNextLineStillFound)
{
    const struct {
        qsizetype firstLine; // bytes before the first line end
        qsizetype limit;
        const char* lineEnd;
    } cases[] = {
        { 10, 10, "\n" },
        { 11, 10, "\r\n" },
        { 4096, LineReader::DefaultLineLimit, "\r\n" },
        { 4097, LineReader::DefaultLineLimit, "\r\n" },
        { 6000, LineReader::DefaultLineLimit, "\r" },
        // Lines that several reads make up, and a CR LF cut by a read's end.
        { 20000, 20000, "\r\n" },
        { 20001, 20000, "\r\n" },
        { 16383, 100, "\r\n" },
        { 5 << 20, LineReader::DefaultLineLimit, "\r\n" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstLine);
        QByteArray bytes(c.firstLine, 'y');
        bytes[c.limit - 1] = 'z'; // the last character kept, when the line is cut
        bytes += c.lineEnd;
        bytes += "second\r\n";
        const QStringList lines = readAll(bytes, c.limit);
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines.at(0).size(), std::min(c.firstLine, c.limit));
        EXPECT_EQ(lines.at(0).back(), QLatin1Char('z'));
        EXPECT_EQ(lines.at(1), QStringLiteral("second"));
    }
    // A cut line that the input ends.
    EXPECT_EQ(readAll(QByteArray(30000, 'y'), 8), (QStringList { "yyyyyyyy" }));
}

namespace {

// An input of one line of `length` bytes and a short one after it, made up as it is
// read, that notes the most the reader held at any of its reads.
class LongLineDevice final : public QIODevice {
public:
    explicit LongLineDevice(qint64 length)
        : m_length(length)
    {
        open(QIODevice::ReadOnly);
    }
    const LineReader* reader = nullptr;
    qsizetype mostHeld = 0;

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (reader)
            mostHeld = std::max(mostHeld, reader->heldBytes());
        static const QByteArray tail = "\r\nsecond\r\n";
        const qint64 total = m_length + tail.size();
        const qint64 n = std::min(maxSize, total - m_at);
        for (qint64 i = 0; i < n; ++i, ++m_at)
            data[i] = m_at < m_length ? 'y' : tail.at(m_at - m_length);
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 m_length;
    qint64 m_at = 0;
};

} // namespace

// However long a line, the reader holds no more than one read block and the part it keeps.
TEST(LineReaderTest, ALongLineCostsNoMoreMemoryThanTheLimit)
{
    for (const qint64 length : { qint64(100), qint64(6000), qint64(64) << 20 }) {
        SCOPED_TRACE(length);
        LongLineDevice device(length);
        LineReader reader(device);
        device.reader = &reader;
        const std::optional<QString> first = reader.next();
        ASSERT_TRUE(first);
        EXPECT_EQ(first->size(), std::min<qint64>(length, LineReader::DefaultLineLimit));
        EXPECT_EQ(reader.next(), QStringLiteral("second"));
        EXPECT_FALSE(reader.next());
        EXPECT_LE(device.mostHeld, 16 * 1024 + LineReader::DefaultLineLimit);
        EXPECT_LE(reader.heldBytes(), 16 * 1024 + LineReader::DefaultLineLimit);
    }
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
