// Message files made to hurt: nesting that would exhaust the stack or the parser's time,
// DTDs and crowded elements that multiply the parser's work, files too large to be a
// message file, and the cost of reading one file many times.
#include "signctl/MessageComposer.h"
#include "signctl/MessageFile.h"
#include "tests/lumaroll/ShowSign.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

using LumarollTest::hex;
using MessageFile::LoadFailure;

namespace {

// A STRING named Deep holding `levels` elements inside each other, under <M>.
QByteArray nestedStringFile(int levels, const QByteArray& tag = "TEXT")
{
    return "<M><STRING>Deep" + ("<" + tag + ">").repeated(levels) + "x" + ("</" + tag + ">").repeated(levels)
        + "</STRING></M>";
}

// A DTD giving the element E `attributes` defaulted attributes, E used `uses` times: each
// use becomes an element with all of them.
QByteArray defaultedAttributesFile(int attributes, int uses)
{
    QByteArray dtd = "<?xml version=\"1.0\"?>\n<!DOCTYPE M [\n<!ATTLIST E";
    for (int i = 0; i < attributes; ++i)
        dtd += " a" + QByteArray::number(i) + " CDATA 'x'";
    return dtd + ">\n]>\n<M>" + QByteArray("<E/>").repeated(uses) + "</M>";
}

// A STRING whose TEXT has `attributes` attributes, each holding `value`.
QByteArray crowdedTextFile(int attributes, const QByteArray& value = "1")
{
    QByteArray text = "<M>\n<STRING>S<TEXT";
    for (int i = 0; i < attributes; ++i)
        text += " a" + QByteArray::number(i) + "=\"" + value + '"';
    return text + ">x</TEXT></STRING></M>";
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

class HostileMessageFile : public FreshFoldersTest {
protected:
    QString path(const char* name) const { return TestEnv::root() + QLatin1Char('/') + QLatin1String(name); }
};

TEST_F(HostileMessageFile, NestingIsLimitedBeforeTheParserRuns)
{
    // <M> and <STRING> are two levels: 62 TEXTs reach the limit, 63 pass it.
    struct Case {
        int textLevels;
        bool taken;
        QByteArray tag = "TEXT";
    };
    const Case cases[] = { { 62, true }, { 63, false }, { 20000, false },
        // The parser takes a prefix nobody declared; so must the check.
        { 20000, false, "x:TEXT" } };
    for (const Case& c : cases) {
        const QString file = path("deep.xml");
        ASSERT_TRUE(writeFile(file, nestedStringFile(c.textLevels, c.tag)));
        QElapsedTimer elapsed;
        elapsed.start();
        QDomDocument document;
        const auto failure = MessageFile::load(file, document);
        EXPECT_LT(elapsed.elapsed(), 1000) << c.textLevels; // the parser took seconds at this depth
        EXPECT_EQ(failure.has_value(), !c.taken) << c.textLevels;
        if (!failure)
            continue;
        EXPECT_EQ(failure->code, LoadFailure::NotWellFormed);
        EXPECT_EQ(failure->line, 1);
        EXPECT_EQ(failure->reason, QStringLiteral("Elements are nested deeper than 64 levels."));
        EXPECT_TRUE(document.documentElement().isNull());
    }
}

TEST_F(HostileMessageFile, AnInternalDtdIsRefusedBeforeTheParserRuns)
{
    const QString file = path("dtd.xml");
    const QByteArray refused[] = {
        defaultedAttributesFile(2000, 5000), // 49 KB that took the parser 12 s and 5 GB
        "<!DOCTYPE M [<!ENTITY e \"x\">]><M><STRING>S<TEXT>&e;</TEXT></STRING></M>",
        "<!DOCTYPE M SYSTEM 'm.dtd' []><M/>",
    };
    for (const QByteArray& bytes : refused) {
        ASSERT_TRUE(writeFile(file, bytes));
        QDomDocument document;
        const auto failure = MessageFile::load(file, document);
        ASSERT_TRUE(failure.has_value()) << bytes.left(40).toStdString();
        EXPECT_EQ(failure->code, LoadFailure::NotWellFormed);
        EXPECT_EQ(failure->reason, QStringLiteral("The file holds a DTD; a message file has none."));
        EXPECT_TRUE(document.documentElement().isNull());
    }
    ASSERT_TRUE(writeFile(file, defaultedAttributesFile(1, 1)));
    QDomDocument document;
    EXPECT_EQ(MessageFile::load(file, document)->line, 2);

    // Naming a DTD costs nothing: the parser never reads it; a "[" in the name is no subset.
    ASSERT_TRUE(writeFile(file, "<!DOCTYPE M SYSTEM \"a[b].dtd\"><M><STRING>S<TEXT>x</TEXT></STRING></M>"));
    ASSERT_FALSE(MessageFile::load(file, document));
    EXPECT_FALSE(MessageFile::findEntry(document, MessageFile::EntryKind::String, QStringLiteral("S")).entry.isNull());
}

TEST_F(HostileMessageFile, AnElementWithMoreAttributesThanAnyTemplateIsRefused)
{
    // One TEXT with attributes up to just under the size limit: the parser took 87 s on it.
    const int fill = int((MessageFile::MaxFileBytes - 64) / QByteArray(" a99999=\"1\"").size());
    struct Case {
        QByteArray bytes;
        bool taken;
    };
    const Case cases[] = {
        { crowdedTextFile(MessageFile::MaxAttributes), true },
        // An "=" inside a value is no attribute.
        { crowdedTextFile(MessageFile::MaxAttributes, "a=b c='d'"), true },
        { crowdedTextFile(MessageFile::MaxAttributes + 1), false },
        { crowdedTextFile(fill), false },
    };
    const QString file = path("crowded.xml");
    for (const Case& c : cases) {
        ASSERT_LE(c.bytes.size(), MessageFile::MaxFileBytes);
        ASSERT_TRUE(writeFile(file, c.bytes));
        QDomDocument document;
        const auto failure = MessageFile::load(file, document);
        EXPECT_EQ(failure.has_value(), !c.taken) << c.bytes.size();
        if (!failure)
            continue;
        EXPECT_EQ(failure->code, LoadFailure::NotWellFormed);
        EXPECT_EQ(failure->line, 2);
        EXPECT_EQ(failure->reason, QStringLiteral("An element has more than 16 attributes."));
    }
}

TEST_F(HostileMessageFile, SizeIsLimitedBeforeTheFileIsRead)
{
    const QByteArray head = "<M><STRING>Big<TEXT>x</TEXT></STRING>";
    const QByteArray tail = "</M>";
    const QByteArray atLimit = head + QByteArray(MessageFile::MaxFileBytes - head.size() - tail.size(), ' ') + tail;
    ASSERT_TRUE(writeFile(path("limit.xml"), atLimit));
    // A "%1" in the name is part of the name, not a place for the limit.
    const QString over = path("over %1.xml");
    ASSERT_TRUE(writeFile(over, atLimit + ' '));

    QDomDocument document;
    EXPECT_FALSE(MessageFile::load(path("limit.xml"), document));
    const auto failure = MessageFile::load(over, document);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->code, LoadFailure::NotReadable);
    EXPECT_EQ(failure->reason, QStringLiteral("The file '") + over + QStringLiteral("' is larger than 1048576 bytes."));
}

// What the game would live through: a display request with a file deeper than any template.
class HostileFileOnTheSign : public ShowSign { };

TEST_F(HostileFileOnTheSign, DeepFileIsRefusedAndLoggedNothingButTheBlankGoesOut)
{
    const QString file = TestEnv::root() + QStringLiteral("/deep.xml");
    ASSERT_TRUE(writeFile(file, nestedStringFile(17000)));
    sign().setMessageFile(file);
    sign().setStringName(QStringLiteral("Deep"));
    sign().setAlarmName(QStringLiteral("Deep"));

    EXPECT_FALSE(sign().ChangeMode(QStringLiteral("STRING")));
    EXPECT_EQ(packets(), QStringList { blankTextFile() });
    EXPECT_FALSE(sign().AlarmAdd());
    EXPECT_TRUE(packets(50).isEmpty());
    const QString reason = QStringLiteral("'Line 1: Elements are nested deeper than 64 levels.");
    EXPECT_EQ(logMessages(),
        QStringList(
            { QStringLiteral("Error: -2147221504, QWBMarqueeControl[UpdateStringDisplay]; Error -1072896768While "
                             "processing string 'Deep")
                    + reason,
                QStringLiteral("Error: -2147221504, QWBMarqueeControl[UpdateAlarmDisplay]; Error -1072896768While "
                               "processing alarm 'Deep")
                    + reason }));
}

TEST_F(HostileFileOnTheSign, DtdAndCrowdedElementAreRefusedInTheLog)
{
    const QString file = TestEnv::root() + QStringLiteral("/hostile.xml");
    sign().setMessageFile(file);
    sign().setStringName(QStringLiteral("S"));
    const std::pair<QByteArray, const char*> cases[] = {
        { "<!DOCTYPE M [<!ATTLIST TEXT a CDATA 'x'>]>\n<M><STRING>S<TEXT>x</TEXT></STRING></M>",
            "'Line 1: The file holds a DTD; a message file has none." },
        { crowdedTextFile(40), "'Line 2: An element has more than 16 attributes." },
    };
    for (const auto& [bytes, reason] : cases) {
        ASSERT_TRUE(writeFile(file, bytes));
        EXPECT_FALSE(sign().ChangeMode(QStringLiteral("STRING")));
        EXPECT_EQ(packets(), QStringList { blankTextFile() });
        EXPECT_EQ(logMessages().value(0),
            QStringLiteral("Error: -2147221504, QWBMarqueeControl[UpdateStringDisplay]; Error -1072896768While "
                           "processing string 'S")
                + QLatin1String(reason));
        ASSERT_TRUE(QFile::remove(m_log));
    }
}

TEST_F(HostileFileOnTheSign, AnEditIsSeenEvenWithTheSameSizeAndTime)
{
    const QString file = TestEnv::root() + QStringLiteral("/edited.xml");
    ASSERT_TRUE(writeFile(file, "<M><STRING>S<TEXT>AAAA</TEXT></STRING></M>"));
    const QDateTime stamp = QFileInfo(file).lastModified();
    sign().setMessageFile(file);
    sign().setStringName(QStringLiteral("S"));
    const QString first = packet("41 41 17 1C 43 1A 33 41 41 41 41");
    const QString second = packet("41 41 17 1C 43 1A 33 42 42 42 42");

    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(sign().ChangeMode(QStringLiteral("STRING")));
        EXPECT_EQ(packets(), QStringList({ blankTextFile(), first }));
    }
    // Written within the file system's time granularity: size and time stamp stay the same.
    ASSERT_TRUE(writeFile(file, "<M><STRING>S<TEXT>BBBB</TEXT></STRING></M>"));
    QFile touched(file);
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    ASSERT_TRUE(touched.setFileTime(stamp, QFileDevice::FileModificationTime));
    touched.close();
    ASSERT_TRUE(sign().ChangeMode(QStringLiteral("STRING")));
    EXPECT_EQ(packets(), QStringList({ blankTextFile(), second }));
    EXPECT_TRUE(log().isEmpty()) << qPrintable(log().join('\n'));
}

TEST_F(HostileMessageFile, CacheParsesOncePerContent)
{
    const QString file = path("show.xml");
    ASSERT_TRUE(writeFile(file, "<M><STRING>S<TEXT>A</TEXT></STRING></M>"));
    MessageFile::Cache cache;
    QDomDocument first;
    QDomDocument again;
    ASSERT_FALSE(cache.load(file, first));
    ASSERT_FALSE(cache.load(file, again));
    EXPECT_TRUE(first == again); // the same parsed document, not a new one

    ASSERT_TRUE(writeFile(file, "<M><STRING>S<TEXT>B</TEXT></STRING></M>"));
    QDomDocument edited;
    ASSERT_FALSE(cache.load(file, edited));
    EXPECT_FALSE(edited == first);
    EXPECT_EQ(edited.documentElement().text(), QStringLiteral("SB"));

    // A failure is remembered as well, and a file that went away is reported at once.
    ASSERT_TRUE(writeFile(file, nestedStringFile(100)));
    EXPECT_TRUE(cache.load(file, edited).has_value());
    EXPECT_TRUE(cache.load(file, edited).has_value());
    EXPECT_TRUE(edited.isNull());
    ASSERT_TRUE(QFile::remove(file));
    const auto gone = cache.load(file, edited);
    ASSERT_TRUE(gone.has_value());
    EXPECT_EQ(gone->code, LoadFailure::FileNotFound);
}

TEST(MessageComposerNesting, TextBeyondTheLimitFailsAloneWithoutExhaustingTheStack)
{
    // A document built in memory is not checked by the file reader; the composer keeps its own limit.
    QDomDocument document;
    QDomElement entry = document.createElement(QStringLiteral("STRING"));
    document.appendChild(entry);
    QDomElement parent = entry;
    const int levels = MessageComposer::MaxTextNesting + 10;
    for (int i = 0; i < levels; ++i) {
        QDomElement text = document.createElement(QStringLiteral("TEXT"));
        text.setAttribute(QStringLiteral("speed"), QStringLiteral("x")); // no speed code: one colour and font per level
        parent.appendChild(text);
        parent = text;
    }
    parent.appendChild(document.createTextNode(QStringLiteral("lost")));

    QStringList trapped;
    SignVariables variables;
    variables.reset();
    MessageComposer composer(0, variables, [&](const QString& procedure, const MarqueeError& error) {
        trapped << procedure + QStringLiteral(": ") + error.description;
    });
    const QByteArray body = composer.textEntryBody(entry);
    EXPECT_EQ(trapped, QStringList { QStringLiteral("ParseTextTag: TEXT elements are nested deeper than 64 levels.") });
    EXPECT_EQ(body,
        QByteArray("\x1C"
                   "C"
                   "\x1A"
                   "3")
            .repeated(MessageComposer::MaxTextNesting));
}

TEST(ComposeMessageFile, ComposesEveryEntryOrNothing)
{
    QFile show(QStringLiteral(QUADRIVO_TEST_DATA_DIR "/show.xml"));
    ASSERT_TRUE(show.open(QIODevice::ReadOnly));
    const QByteArray all = composeMessageFile(show.readAll());
    EXPECT_TRUE(all.contains("QUADRIVO"));
    EXPECT_TRUE(all.contains("WELCOME"));
    EXPECT_TRUE(all.contains("SAME KEY"));
    for (const QByteArray& refused : { nestedStringFile(70), QByteArray("<M><STRING>"), QByteArray() })
        EXPECT_TRUE(composeMessageFile(refused).isEmpty()) << refused.left(40).toStdString();
}

} // namespace
