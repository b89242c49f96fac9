// Message files written before the reader let sign codes through and refused DTDs and
// crowded elements: each still reaches the sign as it did, whatever its encoding, its
// namespace prefixes (declared or not) and its CDATA, references, comments and
// processing instructions. The expected bytes are those the reader of that time sent.
#include "signctl/MessageFile.h"
#include "tests/lumaroll/ShowSign.h"

#include <QFile>

using MessageFile::LoadFailure;

namespace {

// False when the file cannot be opened or the write is short. An earlier case's content is
// truncated away, and the file closes on return, so the bytes are in place before the sign reads
// them.
bool placeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The text in UTF-16 with its byte order mark.
QByteArray withByteOrderMark(const QString& text, bool bigEndian)
{
    // The bytes are put in order by hand, so the result does not depend on the machine. For the
    // euro sign, 20AC, big-endian gives 20 AC and little-endian AC 20.
    QByteArray out = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        out.append(bigEndian ? high : low);
        out.append(bigEndian ? low : high);
    }
    return out;
}

// One text serves both byte orders. Its declaration says only UTF-16, so the mark in front is what
// tells the order.
const QString Utf16Text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n"
                                         "<M><STRING>S<TEXT>Caf\u00E9 \u20AC</TEXT></STRING></M>");

class EarlierMessageFile : public ShowSign {
protected:
    // The base class goes first, since the sign set up here comes from it. The file need not exist
    // yet: each test writes it before ChangeMode. S and T are the entry names used in the test
    // files.
    void SetUp() override
    {
        ShowSign::SetUp();
        m_file = TestEnv::root() + QStringLiteral("/earlier.xml");
        sign().setMessageFile(m_file);
        sign().setStringName(QStringLiteral("S"));
        sign().setTemplateName(QStringLiteral("T"));
    }

    // One path for all cases, rewritten for each. That works only because ChangeMode reads the
    // file anew every time.
    QString m_file;
};

// Prefixes count by place. An element with a prefix is skipped directly under the root or under
// STRING, yet inside TEXT q:TEXT and q:variable work like the plain names. An attribute with a
// prefix is ignored: color="RED" wins beside x:color="GREEN". Comments and processing instructions
// inside TEXT add their content to the text, the latter without its target name.
TEST_F(EarlierMessageFile, EveryStringReachesTheSignAsBefore)
{
    struct Case {
        const char* label;
        // A QByteArray and not a C string, because the UTF-16 cases hold zero bytes: "<" is 3C 00
        // or 00 3C.
        QByteArray bytes;
        const char* text; // text file A after its command, as hex
    };
    // The text starts with 17 1C 43 1A 33 when no colour is given or the colour is unknown, as
    // with "\xE9RED"; RED, GREEN and AMBER put 31, 32 and 33 in place of 43. Then comes one byte
    // per character: E9 for é, 80 for the euro sign, 3F for what the sign lacks. In the case of
    // UTF-8 declared as US-ASCII, é is two bytes and the euro sign three, each unreadable by
    // itself, hence five 3F.
    const Case cases[] = {
        // Encodings.
        { "UTF-8 declared",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<M><STRING>S<TEXT>Caf\xC3\xA9 \xE2\x82\xAC \xE4\xB8\xAD"
            "</TEXT></STRING></M>",
            "17 1C 43 1A 33 43 61 66 E9 20 80 20 3F" },
        { "UTF-8 with byte order mark", "\xEF\xBB\xBF<M><STRING>S<TEXT>Caf\xC3\xA9</TEXT></STRING></M>",
            "17 1C 43 1A 33 43 61 66 E9" },
        { "no declaration", "<M><STRING>S<TEXT>na\xC3\xAFve</TEXT></STRING></M>", "17 1C 43 1A 33 6E 61 EF 76 65" },
        { "UTF-16 little-endian", withByteOrderMark(Utf16Text, false), "17 1C 43 1A 33 43 61 66 E9 20 80" },
        { "UTF-16 big-endian", withByteOrderMark(Utf16Text, true), "17 1C 43 1A 33 43 61 66 E9 20 80" },
        { "ISO-8859-1",
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><M><STRING>S<TEXT>Caf\xE9 \xFF a\x80\x9F\xA0"
            "</TEXT></STRING></M>",
            "17 1C 43 1A 33 43 61 66 E9 20 FF 20 61 3F 3F A0" },
        { "windows-1252",
            "<?xml version=\"1.0\" encoding=\"windows-1252\"?><M><STRING>S<TEXT>\x80 \xE9 \x93q\x94 \x81\x8D\x7F"
            "</TEXT></STRING></M>",
            "17 1C 43 1A 33 80 20 E9 20 93 71 94 20 81 8D 7F" },
        // Bytes the declared encoding lacks read as a character the sign has not: "?".
        { "US-ASCII holding bytes of 80h and up",
            "<?xml version=\"1.0\" encoding=\"US-ASCII\"?><M><STRING>S<TEXT>Caf\xE9 \x80 \xFF!</TEXT></STRING></M>",
            "17 1C 43 1A 33 43 61 66 3F 20 3F 20 3F 21" },
        { "US-ASCII holding UTF-8",
            "<?xml version=\"1.0\" encoding=\"us-ascii\"?><M><STRING>S<TEXT>\xC3\xA9\xE2\x82\xAC</TEXT></STRING></M>",
            "17 1C 43 1A 33 3F 3F 3F 3F 3F" },
        { "US-ASCII with a high byte in an attribute and a processing instruction",
            "<?xml version=\"1.0\" encoding=\"ASCII\"?><M><STRING>S<TEXT color=\"\xE9RED\">x\xE9<?p y\xE9?></TEXT>"
            "</STRING></M>",
            "17 1C 43 1A 33 78 3F 79 3F" },
        // Namespace prefixes.
        { "undeclared prefix on a datatype attribute", "<M><STRING>S<TEXT dt:dt=\"string\">hello</TEXT></STRING></M>",
            "17 1C 43 1A 33 68 65 6C 6C 6F" },
        { "undeclared prefixes beside the colour",
            "<M><STRING>S<TEXT dt:dt=\"string\" color=\"RED\" x:color=\"GREEN\">hi</TEXT></STRING></M>",
            "17 1C 31 1A 33 68 69" },
        { "undeclared prefixes on elements inside TEXT",
            "<M><STRING>S<TEXT>a<q:TEXT color=\"RED\">b</q:TEXT><q:variable>v</q:variable></TEXT></STRING></M>",
            "17 1C 43 1A 33 61 17 1C 31 1A 33 62 10 20" },
        { "undeclared prefix on an entry and its TEXT",
            "<M><x:STRING>S<TEXT>no</TEXT></x:STRING><STRING>S<x:TEXT>skip</x:TEXT><TEXT>yes</TEXT></STRING></M>",
            "17 1C 43 1A 33 79 65 73" },
        { "declared prefix",
            "<M xmlns:dt=\"urn:schemas-microsoft-com:datatypes\"><STRING>S<TEXT dt:dt=\"string\" color=\"AMBER\">"
            "hello</TEXT></STRING></M>",
            "17 1C 33 1A 33 68 65 6C 6C 6F" },
        { "default namespaces",
            "<M xmlns=\"urn:quadrivo:signs\"><STRING>S<TEXT xmlns=\"urn:other\" color=\"GREEN\">d</TEXT></STRING></M>",
            "17 1C 32 1A 33 64" },
        { "xml attributes", "<M><STRING>S<TEXT xml:space=\"preserve\" color=\"RED\">  sp  </TEXT></STRING></M>",
            "17 1C 31 1A 33 20 20 73 70 20 20" },
        { "16 attributes, two of them namespace declarations",
            "<M><STRING>S<TEXT xmlns:a=\"urn:a\" xmlns:b=\"urn:b\" a:x=\"1\" b:y=\"2\" c1=\"\" c2=\"\" c3=\"\" c4=\"\" "
            "c5=\"\" c6=\"\" c7=\"\" c8=\"\" c9=\"\" c10=\"\" c11=\"\" color=\"RED\">n</TEXT></STRING></M>",
            "17 1C 31 1A 33 6E" },
        // Markup that carries text.
        { "CDATA", "<M><STRING>S<TEXT>a<![CDATA[<b>&amp;]]]]>c</TEXT></STRING></M>",
            "17 1C 43 1A 33 61 3C 62 3E 26 61 6D 70 3B 5D 5D 63" },
        { "predefined entities and character references",
            "<M><STRING>S<TEXT color=\"R&#69;D\">&lt;&gt;&amp;&apos;&quot; &#233;&#xE9;&#x20AC;&#8364; &#9;&#10;&#13;"
            "</TEXT></STRING></M>",
            "17 1C 31 1A 33 3C 3E 26 27 22 20 E9 E9 80 80 20 09 0A 0D" },
        { "comments", "<!-- top --><M><!-- in root --><STRING>S<TEXT>a<!-- shown -->b</TEXT></STRING></M><!-- tail -->",
            "17 1C 43 1A 33 61 20 73 68 6F 77 6E 20 62" },
        { "processing instructions",
            "<?xml version=\"1.0\"?>\n<?xml-stylesheet type=\"text/xsl\" href=\"s.xsl\"?>\n"
            "<M><STRING>S<TEXT>a<?pi data here?>b</TEXT></STRING></M>",
            "17 1C 43 1A 33 61 64 61 74 61 20 68 65 72 65 62" },
        { "a DTD named, not held", "<!DOCTYPE M SYSTEM \"messages.dtd\">\n<M><STRING>S<TEXT>dt</TEXT></STRING></M>",
            "17 1C 43 1A 33 64 74" },
        { "noncharacters",
            "<M><STRING>S<TEXT>a\xEF\xB7\x90\xEF\xB7\xAF"
            "b\xEF\xBF\xBD"
            "c</TEXT></STRING></M>",
            "17 1C 43 1A 33 61 3F 3F 62 3F 63" },
    };
    for (const Case& c : cases) {
        // Asserted, since after a failed write the sign would read the file of the case before and
        // the label would mislead.
        ASSERT_TRUE(placeFile(m_file, c.bytes)) << c.label;
        EXPECT_TRUE(sign().ChangeMode(QStringLiteral("STRING"))) << c.label;
        // The sign is cleared first (with the STRING files of variables an earlier case
        // registered), then shows the text.
        const QStringList sent = packets();
        // value() gives an empty string when nothing arrived, so a silent sign fails the
        // comparison instead of reading past the list.
        EXPECT_EQ(sent.value(0), blankTextFile()) << c.label;
        // The text is the last packet because a string sends no blanks for its variables. After
        // the case with q:variable the next one gets three packets: the blank, the STRING file at
        // 20h emptied, then the text.
        EXPECT_EQ(sent.value(sent.size() - 1), packet(QByteArray("41 41 ") + c.text)) << c.label;
        EXPECT_TRUE(log().isEmpty()) << c.label << ": " << qPrintable(log().join('\n'));
        // Each case starts without a log, so a line written in one is not blamed on those that
        // follow.
        QFile::remove(m_log);
    }
}

// The same rule of place for templates: x:TEXT and y:VARIABLE inside the LINE count, while n:LINE
// directly under TEMPLATE is skipped and its text never sent. max_len="2" gives the variable two
// blanks at first, and "42" then fills it exactly.
TEST_F(EarlierMessageFile, TemplateWithUndeclaredPrefixesInsideItsLine)
{
    ASSERT_TRUE(placeFile(m_file,
        "<M><TEMPLATE>T<LINE><x:TEXT color=\"RED\">A</x:TEXT><y:VARIABLE max_len=\"2\">v</y:VARIABLE></LINE>"
        "<n:LINE><TEXT>ignored</TEXT></n:LINE></TEMPLATE></M>"));
    ASSERT_TRUE(sign().ChangeMode(QStringLiteral("TEMPLATE")));
    EXPECT_EQ(packets(),
        QStringList(
            { blankTextFile(), packet("41 41 1B 30 62 09 1D 34 31 1C 31 1A 33 41 10 20 0D"), packet("47 20 20 20") }));
    ASSERT_TRUE(sign().UpdateVariable(QStringLiteral("v"), QStringLiteral("42")));
    EXPECT_EQ(packets(), QStringList { packet("47 20 34 32") });
    EXPECT_TRUE(log().isEmpty()) << qPrintable(log().join('\n'));
}

// Content that breaks its declared encoding is refused whole, unlike high bytes in US-ASCII, which
// become "?". The sign has been blanked by then and stays so.
TEST_F(EarlierMessageFile, BadlyEncodedFilesStayRefused)
{
    struct Case {
        const char* label;
        QByteArray bytes;
    };
    // E9 opens a sequence of three bytes in UTF-8 and "b" cannot continue it; FF occurs nowhere in
    // UTF-8. The literals are split before "b" because it is a hex digit and would otherwise be
    // taken into the escape.
    const Case cases[] = {
        { "UTF-8",
            "<M><STRING>S<TEXT>a\xE9"
            "b</TEXT></STRING></M>" },
        { "UTF-8 declared", "<?xml version=\"1.0\" encoding=\"utf-8\"?><M><STRING>S<TEXT>\xFF</TEXT></STRING></M>" },
        // The decoder puts 1Ah for what it cannot read: that is no sign code.
        { "Shift_JIS",
            "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><M><STRING>S<TEXT>a\xFF\xFE"
            "b</TEXT></STRING></M>" },
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(placeFile(m_file, c.bytes)) << c.label;
        EXPECT_FALSE(sign().ChangeMode(QStringLiteral("STRING"))) << c.label;
        // Exactly one packet: none of these files gets as far as registering a variable, so no
        // STRING file has to be emptied in the next case.
        EXPECT_EQ(packets(), QStringList { blankTextFile() }) << c.label;
        QDomDocument document;
        // ChangeMode gives only false, so the file is loaded once more directly to see the reason.
        // An empty result means success, hence the assert before it is dereferenced.
        const auto failure = MessageFile::load(m_file, document);
        ASSERT_TRUE(failure.has_value()) << c.label;
        EXPECT_EQ(failure->reason, QStringLiteral("Encountered incorrectly encoded content.")) << c.label;
    }
}

} // namespace
