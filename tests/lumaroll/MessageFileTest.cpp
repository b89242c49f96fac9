// Reading the message file: finding an entry, the reader's failures and their log
// wording, encodings, Windows-made paths, DTDs, and sign codes written into the text.
#include "signctl/MessageFile.h"
#include "signctl/MessageComposer.h"
#include "tests/common/TestEnv.h"
#include "tests/lumaroll/LumarollTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using LumarollTest::hex;
using MessageFile::EntryKind;
using MessageFile::LoadFailure;

namespace {

// QUADRIVO_TEST_DATA_DIR must expand to a plain string literal, because it is joined to the slash
// at compile time. Fixture names are read as Latin-1, so keep them ASCII.
QString fixture(const char* name)
{
    return QStringLiteral(QUADRIVO_TEST_DATA_DIR "/") + QString::fromLatin1(name);
}

// Each call composes with freshly reset variables, so one entry's text cannot colour the next. The
// result is more than the text: the hex checks below show 17 1C 43 1A 33 ahead of it.
QByteArray composeString(const QDomElement& entry)
{
    SignVariables variables;
    variables.reset();
    return MessageComposer(0, variables, {}).textEntryBody(entry);
}

TEST(MessageFileLookup, FirstOfThatKindAndExactName)
{
    QDomDocument document;
    // load() returns the failure, not success: an empty optional means the document was filled.
    // That is why ASSERT_FALSE marks the good path throughout.
    ASSERT_FALSE(MessageFile::load(fixture("lookup.xml"), document));
    struct Case {
        EntryKind kind;
        QString name;
        const char* shows; // the text of the entry found; nullptr: none
    };
    // Names match by case and by blank: "dup" misses "Dup", and "Spaced" misses an entry whose
    // name starts with a line break and four blanks. The kind counts too, so asking for an alarm
    // named Dup finds nothing although a string has that name.
    const Case cases[] = {
        { EntryKind::String, QStringLiteral("Dup"), "first" },
        { EntryKind::String, QStringLiteral("Deep"), "deep" },
        { EntryKind::String, QStringLiteral("dup"), nullptr },
        { EntryKind::String, QStringLiteral("DUP"), nullptr },
        { EntryKind::String, QStringLiteral("Spaced"), nullptr },
        { EntryKind::String, QStringLiteral("\n    Spaced"), "the name holds the line break and blanks" },
        { EntryKind::String, QString(), nullptr },
        { EntryKind::Alarm, QStringLiteral("Dup"), nullptr },
    };
    for (const Case& c : cases) {
        const MessageFile::Lookup found = MessageFile::findEntry(document, c.kind, c.name);
        // A plain miss leaves nameless unset, so callers can tell "no such entry" from a search
        // that was cut short.
        EXPECT_FALSE(found.nameless);
        if (!c.shows) {
            EXPECT_TRUE(found.entry.isNull()) << qPrintable(c.name);
            continue;
        }
        ASSERT_FALSE(found.entry.isNull()) << qPrintable(c.name);
        // Only the end is compared because the composed body starts with sign codes. With several
        // entries named Dup, ending in "first" shows that the earliest one was taken.
        EXPECT_TRUE(composeString(found.entry).endsWith(QByteArray(c.shows))) << qPrintable(c.name);
    }
    // The same name exists as a string and as a template; the tag name proves that the kind, not
    // document order, picked this one.
    const auto templ = MessageFile::findEntry(document, EntryKind::Template, QStringLiteral("Dup"));
    ASSERT_FALSE(templ.entry.isNull());
    EXPECT_EQ(templ.entry.tagName(), QStringLiteral("TEMPLATE"));
}

TEST(MessageFileLookup, AnEntryWithoutAnyChildStopsTheSearch)
{
    QDomDocument document;
    ASSERT_FALSE(MessageFile::load(fixture("nameless.xml"), document));
    // The result has two parts to test in order: nameless first, then a null entry. A caller
    // looking only at the entry would report "not found" where the search in fact stopped early.
    const auto found = MessageFile::findEntry(document, EntryKind::Alarm, QStringLiteral("Fire"));
    EXPECT_TRUE(found.nameless);
    EXPECT_TRUE(found.entry.isNull());
    // The wording takes the kind and the file, not the name searched for, since the faulty element
    // is not the one asked for.
    EXPECT_EQ(MessageFile::namelessError(EntryKind::Alarm, QStringLiteral("x.xml")).description,
        QStringLiteral("Found a nameless ALARM element in file 'x.xml'; the search stops there."));
}

class MessageFileLoad : public FreshFoldersTest {
protected:
    // Going through a real file, not a buffer, keeps path handling and encoding detection in the
    // test. Callers may reuse one path for many cases, as each write truncates what was there.
    static std::optional<LoadFailure> loadBytes(const QString& path, const QByteArray& bytes, QDomDocument& document)
    {
        QFile file(path);
        // EXPECT rather than ASSERT: a fatal assertion returns without a value, which does not
        // compile in a function that returns one.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        // Closing flushes the buffered bytes; loading before that could see a short or empty file.
        file.close();
        return MessageFile::load(path, document);
    }
};

TEST_F(MessageFileLoad, FailuresCarryCodeLineAndReason)
{
    const QString dir = TestEnv::root();
    const QString fifo = dir + QStringLiteral("/pipe.xml");
    // mkfifo fails if the name already exists, so this relies on the root folder not holding a
    // pipe from an earlier run.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Case {
        QString path;
        std::int32_t code;
        // Only the parser knows a line. Failures found before parsing report 0, so 0 means "no
        // line", not the top of the file.
        int line;
        const char* reasonPart;
    };
    const Case cases[] = {
        { QString(), LoadFailure::FileNotFound, 0, "No message file" },
        { dir + QStringLiteral("/missing.xml"), LoadFailure::FileNotFound, 0, "missing.xml" },
        { dir, LoadFailure::NotReadable, 0, "not a regular file" },
        // A pipe would block the show until somebody writes to it; it is never opened.
        { fifo, LoadFailure::NotReadable, 0, "not a regular file" },
        { fixture("broken.xml"), LoadFailure::NotWellFormed, 3, "tag mismatch" },
    };
    for (const Case& c : cases) {
        QDomDocument document;
        const auto failure = MessageFile::load(c.path, document);
        ASSERT_TRUE(failure.has_value()) << qPrintable(c.path);
        EXPECT_EQ(failure->code, c.code) << qPrintable(c.path);
        EXPECT_EQ(failure->line, c.line) << qPrintable(c.path);
        EXPECT_TRUE(failure->reason.contains(QLatin1String(c.reasonPart))) << qPrintable(failure->reason);
        // A failed load must leave the document without a root element, so a caller cannot go on
        // to search a half-read file.
        EXPECT_TRUE(document.documentElement().isNull());
    }
}

TEST(MessageFileErrors, WordingOfEachKind)
{
    const LoadFailure failure { LoadFailure::NotWellFormed, 3, QStringLiteral("Opening and ending tag mismatch.") };
    // The description carries the failure's code as a signed decimal, then the name, then the line
    // and reason. The template form differs from the other two in its spacing and in the case of
    // "while", so the three cannot share one format string.
    const MarqueeError t = MessageFile::loadError(EntryKind::Template, failure, QStringLiteral("Score"));
    EXPECT_EQ(t.number, MarqueeError::OwnNumber);
    EXPECT_EQ(t.source, QStringLiteral("QWBMarqueeControl"));
    EXPECT_EQ(t.description,
        QStringLiteral("Error -1072896768 while processing template 'Score'Line 3: Opening and ending tag mismatch."));
    EXPECT_EQ(MessageFile::loadError(EntryKind::String, failure, QStringLiteral("Hi")).description,
        QStringLiteral("Error -1072896768While processing string 'Hi'Line 3: Opening and ending tag mismatch."));
    EXPECT_EQ(MessageFile::loadError(EntryKind::Alarm, failure, QStringLiteral("Fire")).description,
        QStringLiteral("Error -1072896768While processing alarm 'Fire'Line 3: Opening and ending tag mismatch."));

    struct Case {
        EntryKind kind;
        std::int32_t number;
        const char* source;
        const char* description;
    };
    // Not-found errors are not uniform: a template uses number 9 where the others use OwnNumber,
    // and an alarm names UpdateAlarmDisplay as its source. Merging these branches would change
    // what the log shows.
    const Case cases[] = {
        { EntryKind::Template, 9, "QWBMarqueeControl", "Couldn't find template 'N' in file 'm.xml'." },
        { EntryKind::String, MarqueeError::OwnNumber, "QWBMarqueeControl",
            "Couldn't find string 'N' in file 'm.xml'." },
        { EntryKind::Alarm, MarqueeError::OwnNumber, "UpdateAlarmDisplay", "Couldn't find alarm 'N' in file 'm.xml'." },
    };
    for (const Case& c : cases) {
        const MarqueeError e = MessageFile::notFoundError(c.kind, QStringLiteral("N"), QStringLiteral("m.xml"));
        EXPECT_EQ(e.number, c.number);
        EXPECT_EQ(e.source, QLatin1String(c.source));
        EXPECT_EQ(e.description, QLatin1String(c.description));
    }
}

TEST_F(MessageFileLoad, WindowsMadePathAndWindows1252File)
{
    // A file saved in the sign's own code page, named the way a Windows host wrote it.
    QDir(TestEnv::root()).mkpath(QStringLiteral("Signs"));
    QFile file(TestEnv::root() + QStringLiteral("/Signs/Show.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n"
               "<ROOT><STRING>Caf\xE9<TEXT>\x80 \xE9</TEXT></STRING></ROOT>\r\n");
    file.close();

    QDomDocument document;
    // Both the separators and the case differ from the file on disk, Signs/Show.xml, so each path
    // part has to be resolved without regard to case.
    const QString windowsPath = TestEnv::root() + QStringLiteral("\\SIGNS\\show.XML");
    ASSERT_FALSE(MessageFile::load(windowsPath, document));
    // The name is compared after decoding: byte E9 in the file and C3 A9 in this literal are the
    // same letter, é.
    const auto found = MessageFile::findEntry(document, EntryKind::String, QString::fromUtf8("Caf\xC3\xA9"));
    ASSERT_FALSE(found.entry.isNull());
    // After the five leading codes come 80 20 E9, the very bytes between the TEXT tags. The euro
    // sign, 80 in windows-1252, is decoded on loading and encoded back on composing.
    EXPECT_EQ(hex(composeString(found.entry)), "17 1C 43 1A 33 80 20 E9");
}

TEST(MessageFileEntities, ADtdIsRefusedAndWhatItNamesNeverRead)
{
    QDomDocument document;
    const auto failure = MessageFile::load(fixture("external-entity.xml"), document);
    ASSERT_TRUE(failure.has_value());
    // A DTD shares its code with malformed XML, so only the reason and the line tell the two
    // apart.
    EXPECT_EQ(failure->code, LoadFailure::NotWellFormed);
    EXPECT_EQ(failure->line, 2);
    EXPECT_EQ(failure->reason, QStringLiteral("The file holds a DTD; a message file has none."));
    EXPECT_TRUE(document.documentElement().isNull());
}

TEST(MessageFileControlCodes, ReferencesAndRawBytesReadAsTheirCodes)
{
    QDomDocument document;
    ASSERT_FALSE(MessageFile::load(fixture("control-codes.xml"), document));
    // A missing entry is reported but still returned as a null element, because a lambda with a
    // return value cannot use a fatal assertion.
    const auto entry = [&](EntryKind kind, const char* name) {
        const QDomElement found = MessageFile::findEntry(document, kind, QString::fromLatin1(name)).entry;
        EXPECT_FALSE(found.isNull()) << name;
        return found;
    };
    SignVariables variables;
    variables.reset();
    bool multiPage = false;
    // As in every packet: 00h, 01h, 02h and 04h would frame one and become blanks; other codes pass.
    EXPECT_EQ(hex(MessageComposer(0, variables, {}).templateBody(entry(EntryKind::Template, "Codes"), multiPage)),
        "1B 30 62 09 1D 34 31 1C 43 1A 33 61 1C 31 62 1C 32 63 20 64 20 20 65 07 0D");
    // Raw bytes in text and in a comment; a reference inside CDATA is text as written.
    EXPECT_EQ(hex(composeString(entry(EntryKind::String, "Raw"))), "17 1C 43 1A 33 78 1C 33 79 63 1E 26 23 32 38 3B");
    const QDomElement bell = entry(EntryKind::Alarm, "Bell");
    EXPECT_EQ(hex(composeString(bell)), "17 1C 43 1A 33 07 21");
    // Attribute values get the same treatment as text: both codes come back as themselves, not as
    // substitutes.
    EXPECT_EQ(bell.firstChildElement().attribute(QStringLiteral("note")), QStringLiteral("\x1E\x1F"));
    // Tab is allowed in XML as it stands and must come through unchanged, here as 09 between a
    // (61) and b (62).
    EXPECT_EQ(hex(composeString(entry(EntryKind::String, "Legal"))), "17 1C 43 1A 33 61 09 62 41");
}

TEST_F(MessageFileLoad, ControlCodesInOtherEncodingsAndWhereTheyStayRefused)
{
    const QString text = QStringLiteral("<M><STRING>S<TEXT>\u00E9&#28;\x1D</TEXT></STRING></M>");
    // These two bytes are the little-endian byte order mark, and with no XML declaration they
    // alone tell the reader the encoding. The text is appended in host order, so the sample is
    // valid only on a little-endian machine.
    QByteArray utf16 = "\xFF\xFE";
    // size() counts 16-bit units, hence the doubling to get bytes.
    utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    struct Case {
        const char* label;
        QByteArray bytes;
        const char* composed; // nullptr: refused by the parser
    };
    // Reference &#28; and raw byte 1D must give the same kind of result in every encoding: é, 28
    // and 1D compose to E9 1C 1D. The noncharacter U+FDDC, written EF B7 9C, has no sign code and
    // becomes 3F, a question mark.
    const Case cases[] = {
        { "UTF-16", utf16, "17 1C 43 1A 33 E9 1C 1D" },
        { "windows-1252",
            "<?xml version=\"1.0\" encoding=\"windows-1252\"?><M><STRING>S<TEXT>\xE9&#28;\x1D</TEXT></STRING></M>",
            "17 1C 43 1A 33 E9 1C 1D" },
        // The noncharacters the codes travel as, when the file holds them itself, stay as they are...
        { "stand-in alone", "<M><STRING>S<TEXT>\xEF\xB7\x9C</TEXT></STRING></M>", "17 1C 43 1A 33 3F" },
        // ...and the file's codes are then refused, as they could not be told apart.
        { "stand-in and code", "<M><STRING>S<TEXT>\xEF\xB7\x9C&#28;</TEXT></STRING></M>", nullptr },
        { "code 0", "<M><STRING>S<TEXT>&#0;</TEXT></STRING></M>", nullptr },
        { "code in a name", "<M><STRING>S<TEXT\x1C/></STRING></M>", nullptr },
    };
    const QString path = TestEnv::root() + QStringLiteral("/codes.xml");
    for (const Case& c : cases) {
        QDomDocument document;
        const auto failure = loadBytes(path, c.bytes, document);
        if (!c.composed) {
            ASSERT_TRUE(failure.has_value()) << c.label;
            EXPECT_EQ(failure->code, LoadFailure::NotWellFormed) << c.label;
            continue;
        }
        // The reason is streamed only when the assertion fails, which is exactly when the optional
        // holds a value.
        ASSERT_FALSE(failure.has_value()) << c.label << ": " << qPrintable(failure->reason);
        const auto found = MessageFile::findEntry(document, EntryKind::String, QStringLiteral("S"));
        EXPECT_EQ(hex(composeString(found.entry)), c.composed) << c.label;
    }
}

TEST_F(MessageFileLoad, ARefusalQuotesTheControlCodeTheFileHolds)
{
    // The parser reads each code as the noncharacter standing in for it; its reason must
    // not show that character, which the file does not hold.
    struct Case {
        QByteArray bytes;
        QString reason;
    };
    // The first sample fails on the name of the processing instruction, the second on an
    // undeclared entity. Both make the parser quote a name containing 1C, the place where a
    // substitute character could leak into the message.
    const Case cases[] = {
        { "<M><?p\x1Ci x?><STRING>S<TEXT>&#28;</TEXT></STRING></M>",
            QStringLiteral("p\x1Ci is an invalid processing instruction name.") },
        { "<M><STRING>S<TEXT>&a\x1C;</TEXT></STRING></M>", QStringLiteral("Entity 'a\x1C' not declared.") },
    };
    const QString path = TestEnv::root() + QStringLiteral("/quoted.xml");
    for (const Case& c : cases) {
        QDomDocument document;
        const auto failure = loadBytes(path, c.bytes, document);
        ASSERT_TRUE(failure.has_value()) << c.bytes.toStdString();
        EXPECT_EQ(failure->code, LoadFailure::NotWellFormed);
        EXPECT_EQ(failure->line, 1);
        // The whole reason is compared, since a partial match could overlook a wrong character
        // inside the quoted name.
        EXPECT_EQ(failure->reason, c.reason);
    }
}

} // namespace
