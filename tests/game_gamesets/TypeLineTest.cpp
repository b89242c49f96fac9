// Every form of the type line, read and built, from one table (data/type_lines.tsv):
// kind, line, then the record's fields, then the line the builder writes for them.
#include <gtest/gtest.h>

#include "game/gamesets/TypeLine.h"
#include "tests/game_gamesets/GameSetFixtures.h"

namespace {

// One row of the table. All columns stay text, so the expected values are compared exactly as the
// table spells them.
struct TypeLineCase {
    QString kind, line, type, name, size, bold, italic, color, built;
};

// Reads the rows into cases. Blank lines are dropped before counting, so the index in a failure
// message counts filled rows, with the heading as row 0.
QList<TypeLineCase> typeLineTable()
{
    QList<TypeLineCase> cases;
    const QStringList rows = QString::fromUtf8(GameSetFixtures::bytes(QStringLiteral("type_lines.tsv")))
                                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const QStringList f = rows[i].split(QLatin1Char('\t'));
        // A bad row is reported and skipped, and the others still run. ASSERT_EQ cannot be used
        // here, because a fatal assertion needs a function that returns void.
        if (f.size() != 9) {
            ADD_FAILURE() << "row " << i << " has " << f.size() << " columns";
            continue;
        }
        cases.append({ f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8] });
    }
    return cases;
}

QString boolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

TEST(TypeLine, EveryFormOfTheTableReadsAndBuildsAsListed)
{
    const QList<TypeLineCase> cases = typeLineTable();
    // Keeps the test from passing on a table that is empty or has lost most of its rows.
    ASSERT_GE(cases.size(), 20);
    for (const TypeLineCase& c : cases) {
        SCOPED_TRACE(("line \"" + c.line + "\" type \"" + c.type + "\"").toStdString());
        QuestionRecord record;
        // A parse row reads its line into a fresh record and checks the fields. A build row fills
        // the record from the columns, and its line serves just for the trace. Both then build, so
        // a parse row also shows how the line it read is written back.
        if (c.kind == QLatin1String("parse")) {
            ApplyTypeLine(record, c.line);
            EXPECT_EQ(record.QuestionType, c.type);
            EXPECT_EQ(record.FontName, c.name);
            EXPECT_EQ(record.FontSize, c.size);
            EXPECT_EQ(boolText(record.FontBold), c.bold);
            EXPECT_EQ(boolText(record.FontItalic), c.italic);
            EXPECT_EQ(record.FontColor, c.color);
        } else {
            ASSERT_EQ(c.kind, QLatin1String("build"));
            record.QuestionType = c.type;
            record.FontName = c.name;
            record.FontSize = c.size;
            // Any text but "True" counts as false here, while the parse branch demands the exact
            // word through boolText.
            record.FontBold = c.bold == QLatin1String("True");
            record.FontItalic = c.italic == QLatin1String("True");
            record.FontColor = c.color;
        }
        EXPECT_EQ(BuildTypeLine(record), c.built);
    }
}

// Reads and builds twice. The first saved line is not compared with the listed one; what must hold
// is that a second round gives the same line and the same font fields as the first.
TEST(TypeLine, ABuiltLineSurvivesAnyNumberOfSaves)
{
    for (const TypeLineCase& c : typeLineTable()) {
        SCOPED_TRACE(c.built.toStdString());
        QuestionRecord first;
        ApplyTypeLine(first, c.built);
        const QString saved = BuildTypeLine(first);
        QuestionRecord second;
        ApplyTypeLine(second, saved);
        EXPECT_EQ(BuildTypeLine(second), saved);
        EXPECT_EQ(second.FontName, first.FontName);
        EXPECT_EQ(second.FontSize, first.FontSize);
        EXPECT_EQ(second.FontBold, first.FontBold);
        EXPECT_EQ(second.FontItalic, first.FontItalic);
        EXPECT_EQ(second.FontColor, first.FontColor);
    }
}

TEST(TypeLine, FieldsAreTheTextsBetweenHashes)
{
    const QString line = QStringLiteral("T#Arial#36#False#True#255#");
    EXPECT_EQ(TypeLineField(line, 1), QStringLiteral("Arial"));
    EXPECT_EQ(TypeLineField(line, 5), QStringLiteral("255"));
    // A field needs a hash on both sides. The sixth hash ends the line, so field 5 is the last one
    // and field 6 is absent.
    EXPECT_EQ(TypeLineField(line, 6), std::nullopt);
    // Two hashes in a row give no value instead of an empty text, and an unclosed field gives none
    // either.
    EXPECT_EQ(TypeLineField(QStringLiteral("T##28#"), 1), std::nullopt);
    EXPECT_EQ(TypeLineField(QStringLiteral("T#Arial"), 1), std::nullopt);
    // The typed readers refuse what they cannot take: 40000 is a number but too large for a size,
    // and "Yes" is not read as false.
    EXPECT_EQ(GetLineFontSize(QStringLiteral("T#Arial#40000#True#True#255#")), std::nullopt);
    EXPECT_EQ(GetLineFontBold(QStringLiteral("T#Arial#36#Yes#True#255#")), std::nullopt);
}
