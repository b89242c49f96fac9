// The screen text styles: the fill's corrections and what font and colour choices make
// of a working style.
#include <gtest/gtest.h>

#include "game/dialogs/ScreenTextStyles.h"

using namespace ScreenTextStyles;

// Checks that a text style always ends up with usable values: a blank font name or a zero size
// gives way to the default, a filled-in one is kept, and a dialog's result counts only when it was
// accepted. Each test builds its own ScreenText and reads the fields back after the call, so the
// tests share no state and need no order.
TEST(ScreenTextStyles, DefaultsAndFillCorrections)
{
    const ScreenText d = DefaultStyle();
    EXPECT_EQ(d.FontName, QStringLiteral("Comic Sans MS"));
    EXPECT_EQ(d.FontSize, 120);
    EXPECT_TRUE(d.FontBold);
    EXPECT_FALSE(d.FontItalic);
    EXPECT_EQ(d.BackColor, 0);
    EXPECT_EQ(d.ForeColor, 16777215);

    ScreenText stored;
    // Spaces instead of an empty string: a name made only of white space has to count as missing
    // too.
    stored.FontName = QStringLiteral("   ");
    stored.FontSize = 0;
    CorrectForFill(stored);
    EXPECT_EQ(stored.FontName, QStringLiteral("Comic Sans MS"));
    EXPECT_EQ(stored.FontSize, 120);

    ScreenText kept;
    kept.FontName = QStringLiteral("Arial");
    kept.FontSize = 100; // the settings' own default stays
    CorrectForFill(kept);
    EXPECT_EQ(kept.FontName, QStringLiteral("Arial"));
    EXPECT_EQ(kept.FontSize, 100);
}

TEST(ScreenTextStyles, FontChoices)
{
    struct Case {
        QString name;
        double size;
        QString expectName;
        int expectSize;
    };
    // The last two sizes are ties that go to the even neighbour: 10.5 gives 10 and 11.5 gives 12.
    // Rounding halves up would fail the first, cutting off the fraction the second.
    const Case cases[] = {
        { QStringLiteral("Arial"), 0, QStringLiteral("Arial"), 120 },
        { QString(), 48, QStringLiteral("Comic Sans MS"), 48 },
        { QStringLiteral(" "), 48, QStringLiteral("Comic Sans MS"), 48 },
        { QStringLiteral("Arial"), 10.5, QStringLiteral("Arial"), 10 },
        { QStringLiteral("Arial"), 11.5, QStringLiteral("Arial"), 12 },
    };
    for (const Case& c : cases) {
        ScreenText style = DefaultStyle();
        FontResult result;
        result.outcome = DialogOutcome::Accepted;
        result.fontName = c.name;
        result.fontSize = c.size;
        result.bold = false;
        result.italic = true;
        ApplyFontChoice(style, result);
        EXPECT_EQ(style.FontName, c.expectName) << c.name.toStdString() << c.size;
        EXPECT_EQ(style.FontSize, c.expectSize) << c.size;
        EXPECT_FALSE(style.FontBold);
        EXPECT_TRUE(style.FontItalic);
    }
}

TEST(ScreenTextStyles, CancelledDialogsKeepTheStyle)
{
    ScreenText style = DefaultStyle();
    // Name, size and italic differ from the defaults, so a reset to DefaultStyle() would be
    // noticed as well.
    style.FontName = QStringLiteral("Arial");
    style.FontSize = 72;
    style.FontItalic = true;
    FontResult cancelled; // outcome Cancelled, empty fields
    ApplyFontChoice(style, cancelled);
    EXPECT_EQ(style.FontName, QStringLiteral("Arial"));
    EXPECT_EQ(style.FontSize, 72);
    EXPECT_TRUE(style.FontItalic);
    EXPECT_TRUE(style.FontBold);

    // 0 is a usable colour, the default BackColor, so the outcome has to decide and not the value.
    EXPECT_EQ(ChosenColor(255, ColorResult { DialogOutcome::Cancelled, 0 }), 255);
    EXPECT_EQ(ChosenColor(255, ColorResult { DialogOutcome::Accepted, 65280 }), 65280);
}
