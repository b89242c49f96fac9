// Composing the message file's entries into sign codes: golden bytes per entry of the
// composition fixture, the variables each registers, and the failures each traps.
#include "signctl/MessageComposer.h"
#include "signctl/MessageFile.h"
#include "tests/lumaroll/LumarollTestSupport.h"

#include <QDomDocument>
#include <gtest/gtest.h>

using LumarollTest::bytes;
using LumarollTest::hex;
using MessageFile::EntryKind;

namespace {

// Composes entries of one XML fixture, and small documents built in memory, into sign codes and
// compares the bytes as hex text. An entry is looked up by kind and name and handed to a new
// MessageComposer, which returns its bytes, adds rows to a variable table and reports failures
// through a callback. The fixture class owns the table and the list of failures, so both outlive
// each composer and add up over several calls. Tests that need labels to start at 20h again must
// call reset() in between.
const char* const SinglePageStart = "1B 30 62 09 1D 34 31 ";
// Opens each page of a multipage template, where SinglePageStart comes once for the whole
// template. The blanks, the last one included, are only for reading: bytes() drops them.
const char* const PageStart = "1B 22 62 1E 31 ";

class Composition : public ::testing::Test {
protected:
    void SetUp() override
    {
        // load returns a failure or nothing, so false means the file was read. A fatal failure
        // here keeps the test body from running on an empty document.
        ASSERT_FALSE(MessageFile::load(QStringLiteral(QUADRIVO_TEST_DATA_DIR "/compose-cases.xml"), m_document));
        // A table that was never reset takes no variables; NoTableBeforeTheFirstReset shows the
        // error 9 it gives.
        m_variables.reset();
    }

    QDomElement entry(EntryKind kind, const char* name) const
    {
        return MessageFile::findEntry(m_document, kind, QString::fromLatin1(name)).entry;
    }

    MessageComposer composer()
    {
        // The composer writes into m_variables itself, which is why rows() sees the result
        // afterwards. Each failure is kept as "procedure|number|description", in the order it was
        // trapped.
        return MessageComposer(0, m_variables, [this](const QString& procedure, const MarqueeError& error) {
            m_traps << QStringLiteral("%1|%2|%3").arg(procedure).arg(error.number).arg(error.description);
        });
    }

    QByteArray composeTemplate(const char* name, bool& multiPage)
    {
        const QDomElement found = entry(EntryKind::Template, name);
        // Some templates are expected to compose nothing, so a misspelt name has to fail here and
        // not pass as an empty body.
        EXPECT_FALSE(found.isNull()) << name;
        return composer().templateBody(found, multiPage);
    }

    QByteArray composeText(EntryKind kind, const char* name)
    {
        const QDomElement found = entry(kind, name);
        // "Silent" expects no bytes at all, the same as a missing entry might give; this check
        // tells the two apart.
        EXPECT_FALSE(found.isNull()) << name;
        return composer().textEntryBody(found);
    }

    // "name label width" of each registered row, label in hex.
    QStringList rows() const
    {
        QStringList out;
        // Only the first count rows are in use. The label is printed in hex so that it can be
        // compared with the call code: "score1 20 3" belongs to the bytes 10 20.
        for (int i = 0; i < m_variables.count; ++i) {
            const SignVariable& row = m_variables.rows[std::size_t(i)];
            out << QStringLiteral("%1 %2 %3")
                       .arg(row.name)
                       .arg(row.label.isEmpty() ? 0 : row.label.at(0).unicode(), 2, 16)
                       .arg(row.width);
        }
        return out;
    }

    QDomDocument m_document;
    SignVariables m_variables;
    QStringList m_traps;
};

TEST_F(Composition, WorkedExampleRegistersItsVariable)
{
    // Starts with the wrong value, so the check below proves that composing a single page clears
    // the flag.
    bool multiPage = true;
    // After colour and font, 50 31 20 is "P1 " and 10 20 calls the variable with label 20h; the
    // two 20s are a blank and a label. 0D ends the line.
    EXPECT_EQ(
        hex(composeTemplate("Score", multiPage)), hex(bytes(SinglePageStart) + bytes("1C 31 1A 33 50 31 20 10 20 0D")));
    EXPECT_FALSE(multiPage);
    EXPECT_EQ(rows(), QStringList { QStringLiteral("score1 20 3") });
    // The first label is 20h, so one registered variable moves the next one to 21h.
    EXPECT_EQ(m_variables.nextLabel, 0x21);
    EXPECT_TRUE(m_traps.isEmpty());
}

TEST_F(Composition, TemplateCases)
{
    struct Case {
        const char* name;
        std::string body; // after the single-page start
        QStringList rows;
        QStringList traps;
    };
    // A failure costs only the part that trapped it. An error in ParseVariableTag leaves the TEXT
    // around it standing, as "VariablesWithoutNames" still gives 7A, while one in
    // ParseTemplateTextTag drops that whole TEXT and the line goes on. "Twice" shows that a
    // repeated name is not shared: p gets a row and a label for each use, 20h and 21h.
    const Case cases[] = {
        { "EmptyLine", "0D", {}, {} },
        { "BareTextInLine", "0D", {}, {} },
        { "Defaults", "1C 43 1A 33 48 69 0D 1C 32 1A 35 41 1C 43 1A 33 42 0D", {}, {} },
        { "Nested", "1C 32 1A 33 61 1C 31 1A 33 62 63 3C 64 3E 65 0D", {}, {} },
        { "ExactNamesInLine", "1C 43 1A 33 58 0D", {}, {} },
        { "Prefixed", "1C 33 1A 33 70 10 20 0D", { QStringLiteral("pv 20 1") }, {} },
        { "SinglePageIgnoresOthers", "1C 43 1A 33 78 0D", {}, {} },
        { "Widths", "10 20 10 21 10 22 10 23 10 24 0D",
            { QStringLiteral("neg 20 0"), QStringLiteral("half 21 2"), QStringLiteral("up 22 4"),
                QStringLiteral("plain 23 0"), QStringLiteral("spaced 24 4") },
            { QStringLiteral("ParseVariableTag|13|Type mismatch"), QStringLiteral("ParseVariableTag|6|Overflow") } },
        // The number forms of the classic conversion; "&HFFFF" is -1, so 0.
        { "ClassicWidths", "10 20 10 21 10 22 0D",
            { QStringLiteral("exp 20 10"), QStringLiteral("hex 21 0"), QStringLiteral("neg 22 0") },
            { QStringLiteral("ParseVariableTag|13|Type mismatch") } },
        { "Twice", "10 20 1C 43 1A 33 2D 10 21 0D", { QStringLiteral("p 20 2"), QStringLiteral("p 21 2") }, {} },
        { "ElementInText", "1C 43 1A 33 6F 6B 0D", {},
            { QStringLiteral("ParseTemplateTextTag|94|Invalid use of Null") } },
        // The variable inside the failed TEXT stays registered; its call code is lost.
        { "VariableInFailedText", "10 21 0D", { QStringLiteral("kept 20 1"), QStringLiteral("next 21 1") },
            { QStringLiteral("ParseTemplateTextTag|94|Invalid use of Null") } },
        { "VariablesWithoutNames", "1C 43 1A 33 7A 0D", {},
            { QStringLiteral("ParseVariableTag|94|Invalid use of Null"),
                QStringLiteral("ParseVariableTag|91|Object variable or With block variable not set") } },
    };
    for (const Case& c : cases) {
        // Labels run on from the last case otherwise: "Prefixed" uses 20h, so "Widths" would start
        // at 21h and match neither its bytes nor its rows.
        m_variables.reset();
        m_traps.clear();
        bool multiPage = true;
        EXPECT_EQ(hex(composeTemplate(c.name, multiPage)), hex(bytes(SinglePageStart) + bytes(c.body.c_str())))
            << c.name;
        EXPECT_FALSE(multiPage) << c.name;
        EXPECT_EQ(rows(), c.rows) << c.name;
        EXPECT_EQ(m_traps, c.traps) << c.name;
    }
}

TEST_F(Composition, MultipageTemplateComposesPagesByHoldTime)
{
    bool multiPage = false;
    // Five pages, each opened by PageStart. On the first, 09 stands where the second has 17; then
    // comes the line "A" with its 0D, and a rotating line that starts with 1B 26 61 and holds "R",
    // the variable 20h and "!" without a 0D after it.
    const QByteArray expected = bytes(PageStart) + bytes("09 1C 43 1A 33 41 0D 1B 26 61 1C 38 1A 31 52 10 20 21")
        + bytes(PageStart) + bytes("17 0D") // hold time 3: speed 3
        + bytes(PageStart) + bytes("1C 43 1A 33 42 0D") // 7: no hold code, lines still composed
        + bytes(PageStart) + bytes("0D") // x: the same
        + bytes(PageStart); // no hold time: the start code alone, its variable unseen
    EXPECT_EQ(hex(composeTemplate("Pages", multiPage)), hex(expected));
    EXPECT_TRUE(multiPage);
    EXPECT_EQ(rows(), QStringList { QStringLiteral("v1 20 0") });
    EXPECT_TRUE(m_traps.isEmpty());
}

TEST_F(Composition, OtherTemplateTypesComposeNothingAndKeepTheFlag)
{
    for (const char* name : { "WrongCaseType", "EmptyType" }) {
        // Both starting values are tried, because a composer that always wrote false would pass
        // with false alone.
        for (bool before : { false, true }) {
            bool multiPage = before;
            EXPECT_TRUE(composeTemplate(name, multiPage).isEmpty()) << name;
            EXPECT_EQ(multiPage, before) << name;
        }
    }
    // The table is shared by all four calls, so this one check covers them together.
    EXPECT_EQ(m_variables.count, 0);
}

TEST_F(Composition, StringAndAlarmCases)
{
    struct Case {
        EntryKind kind;
        const char* name;
        const char* body;
        QStringList rows;
    };
    // String and alarm bodies carry neither a page start nor a 0D; each begins with the codes of
    // its first TEXT. The double blanks in "Effects" only set the TEXTs apart for the reader.
    const Case cases[] = {
        { EntryKind::String, "Plain", "17 1C 43 1A 33 48 65 6C 6C 6F", {} },
        // special beats mode; an empty special gives neither; mode at its position; position
        // alone nothing; speed "03" no code; an unknown special the position and "o".
        { EntryKind::String, "Effects",
            "1B 22 6E 31 15 1C 31 1A 36 61  17 1C 43 1A 33 62  1B 26 67 17 1C 43 1A 33 63  17 1C 43 1A 33 64"
            "  1C 43 1A 33 65  1B 30 6F 17 1C 43 1A 33 66",
            {} },
        { EntryKind::String, "WithVariable", "17 1C 43 1A 33 54 3D 10 20", { QStringLiteral("temp 20 3") } },
        { EntryKind::String, "NestedText", "17 1C 31 1A 33 61 19 1C 43 1A 33 62", {} },
        // Windows-1252: e acute E9h, euro 80h, a character it lacks "?".
        { EntryKind::String, "Accents", "17 1C 43 1A 33 43 61 66 E9 20 80 35 20 3F", {} },
        { EntryKind::String, "Entity", "17 1C 43 1A 33 31 20 3C 20 32 20 26 20 33", {} },
        { EntryKind::Alarm, "Fire", "1B 30 63 17 1C 31 1A 33 46 49 52 45 17 1C 43 1A 33 21", {} },
        { EntryKind::Alarm, "Silent", "", {} },
    };
    for (const Case& c : cases) {
        m_variables.reset();
        EXPECT_EQ(hex(composeText(c.kind, c.name)), hex(bytes(c.body))) << c.name;
        EXPECT_EQ(rows(), c.rows) << c.name;
    }
    // m_traps is not cleared between cases, so one check at the end shows that none of them
    // trapped anything.
    EXPECT_TRUE(m_traps.isEmpty()) << qPrintable(m_traps.join('\n'));
}

// Documents built here hold what a file cannot: frame bytes in text. XML forbids most
// control characters, but the composition must never let one through.
TEST(CompositionOfText, FrameBytesBecomeBlanksOtherControlsPass)
{
    QDomDocument document;
    QDomElement text = document.createElement(QStringLiteral("TEXT"));
    // fromLatin1 stops at a zero byte, so that one is added as a QChar. The last literal is split
    // because "\x1Cb" would be read as one longer hex escape.
    text.appendChild(document.createTextNode(QString::fromLatin1("a\x01\x02\x04") + QChar(0)
        + QString::fromLatin1("\x07\x1C"
                              "b")));
    // The text of a comment node is composed too: its 04h is the final 20 in the bytes below.
    text.appendChild(document.createComment(QStringLiteral("\x04")));
    SignVariables variables;
    variables.reset();
    MessageComposer composer(0, variables, {});
    // 01h, 02h, 04h and 00h each become 20h, while 07h and 1Ch pass unchanged between "a" and "b".
    EXPECT_EQ(hex(composer.ParseTemplateTextTag(text)), "1C 43 1A 33 61 20 20 20 20 07 1C 62 20");
    // The same element as an entry's own TEXT gets a leading 17, the speed code written when no
    // speed is given; inside a template line there is none.
    EXPECT_EQ(hex(composer.ParseTextTag(text)), "17 1C 43 1A 33 61 20 20 20 20 07 1C 62 20");
    QDomElement rotate = document.createElement(QStringLiteral("ROTATELINE"));
    rotate.appendChild(document.createTextNode(QStringLiteral("\x04")));
    EXPECT_EQ(hex(composer.ParseRotateLineTag(rotate)), "1B 26 61 1C 43 1A 33 20");
}

TEST(CompositionOfVariables, SixtyFourthIsTheLastAndTheRestStillComposes)
{
    QDomDocument document;
    const auto variable = [&](const QString& name) {
        QDomElement v = document.createElement(QStringLiteral("VARIABLE"));
        v.setAttribute(QStringLiteral("max_len"), 2);
        v.appendChild(document.createTextNode(name));
        return v;
    };
    QDomElement text = document.createElement(QStringLiteral("TEXT"));
    text.appendChild(variable(QStringLiteral("last")));
    text.appendChild(variable(QStringLiteral("one too many")));
    text.appendChild(document.createTextNode(QStringLiteral("!")));

    SignVariables variables;
    variables.reset();
    // The state 63 registrations would leave: labels start at 20h, and 20h + 63 is 5Fh. Count and
    // label have to be set together, since the row comes from one and the call code from the
    // other.
    variables.count = 63;
    variables.nextLabel = 0x5F;
    QStringList traps;
    MessageComposer composer(0, variables, [&](const QString& procedure, const MarqueeError& error) {
        traps << procedure + QLatin1Char('|') + QString::number(error.number) + QLatin1Char('|') + error.description;
    });
    // "last" takes the final row and is called by 10 5F. The next variable adds nothing, and 21 is
    // the "!" after it, so the full table does not cost the rest of the TEXT.
    EXPECT_EQ(hex(composer.ParseTemplateTextTag(text)), "1C 43 1A 33 10 5F 21");
    EXPECT_EQ(variables.count, 64);
    // Rows count from 0, so the sixty-fourth is row 63.
    EXPECT_EQ(variables.rows[63].name, QStringLiteral("last"));
    EXPECT_EQ(traps,
        QStringList { QStringLiteral("ParseVariableTag|-2147221504|Variable maximum has been reached.  Cannot "
                                     "process variable: one too many") });
}

TEST(CompositionOfVariables, NoTableBeforeTheFirstReset)
{
    QDomDocument document;
    QDomElement v = document.createElement(QStringLiteral("VARIABLE"));
    v.appendChild(document.createTextNode(QStringLiteral("early")));
    SignVariables variables; // never reset
    QStringList traps;
    MessageComposer composer(0, variables, [&](const QString& procedure, const MarqueeError& error) {
        traps << procedure + QLatin1Char('|') + QString::number(error.number);
    });
    // With no row to point to, no call code may go out either, or the text would refer to a label
    // the sign has no variable for.
    EXPECT_TRUE(composer.ParseVariableTag(v).isEmpty());
    EXPECT_EQ(traps, QStringList { QStringLiteral("ParseVariableTag|9") });
    EXPECT_EQ(variables.count, 0);
}

TEST(CompositionForOtherTypes, NoFrameCodesBeyondTypeZero)
{
    QDomDocument document;
    // The template has no attributes, yet it composes as a single page: the flag below goes from
    // true to false. An empty type, as in "EmptyType", composes nothing instead.
    ASSERT_TRUE(document.setContent(QStringLiteral("<TEMPLATE>t<LINE><TEXT>x</TEXT></LINE></TEMPLATE>")));
    SignVariables variables;
    variables.reset();
    MessageComposer composer(1, variables, {});
    bool multiPage = true;
    // For type 0 the same line would follow SinglePageStart; here the bytes begin at once with the
    // colour and font of "x".
    EXPECT_EQ(hex(composer.templateBody(document.documentElement(), multiPage)), "1C 43 1A 33 78 0D");
    EXPECT_FALSE(multiPage);
}

} // namespace
