// The font fit of the question and answer labels, with exact and real measurements.
#include "game/engine/ShowQuestionFit.h"
#include "game/engine/ShowQuestionMeasurerQt.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
// Every point of size is 10 twips wide and 20 twips high, whatever the text; records the
// sizes and widths it was asked for.
class LinearMeasurer final : public TextMeasurer {
public:
    QSizeF measure(const FitFont&, int pointSize, const QString&, double widthTwips) const override
    {
        asked.push_back({ pointSize, widthTwips });
        return { pointSize * 10.0, pointSize * 20.0 };
    }
    mutable std::vector<std::pair<int, double>> asked;
};

TEST(FontFit, LargestSizeThatFitsStrictly)
{
    LinearMeasurer m;
    const FitFont font { QStringLiteral("Courier New"), true, true };
    // Question label 1000 x 1100: height must be < 1000 (size 49 gives 980), width < 950.
    EXPECT_EQ(FitQuestionFontSize(m, font, QStringLiteral("x"), 1000, 1100), 49);
    EXPECT_EQ(m.asked.front().first, 80);
    EXPECT_EQ(m.asked.front().second, 900);
    // Exactly at the limit does not fit: height 1000 - 100 = 900 needs size below 45.
    m.asked.clear();
    EXPECT_EQ(FitQuestionFontSize(m, font, QStringLiteral("x"), 5000, 1000), 44);
    // The answer label: height < 1000 and width < 300.
    m.asked.clear();
    EXPECT_EQ(FitAnswerFontSize(m, font, QStringLiteral("x"), 300, 1000), 29);
    EXPECT_EQ(m.asked.front().second, 200);
    // The projector starts at 120 and compares with its full height (2400 is not below 2400).
    m.asked.clear();
    EXPECT_EQ(FitProjectorQuestionFontSize(m, font, QStringLiteral("x"), 5000, 2401), 120);
    m.asked.clear();
    EXPECT_EQ(FitProjectorQuestionFontSize(m, font, QStringLiteral("x"), 5000, 2400), 119);
    EXPECT_EQ(m.asked.front().first, 120);
    EXPECT_EQ(m.asked.front().second, 4900);
}

TEST(FontFit, NothingFitsGivesFive)
{
    LinearMeasurer m;
    EXPECT_EQ(FitQuestionFontSize(m, {}, QStringLiteral("x"), 100, 100), 5);
    EXPECT_EQ(m.asked.back().first, 6);
    EXPECT_EQ(static_cast<int>(m.asked.size()), 75);
}

TEST(FontFit, RealMeasurerWrapsAndGrows)
{
    QtTextMeasurer m;
    const FitFont font { QStringLiteral("Liberation Sans"), false, false };
    const QString text = QStringLiteral("Which planet of the solar system has the most moons today?");
    const QSizeF small = m.measure(font, 12, text, 3000);
    const QSizeF large = m.measure(font, 40, text, 3000);
    EXPECT_GT(large.height(), small.height());
    EXPECT_LE(small.width(), 3000.5);
    EXPECT_GT(large.height(), 40 * 20.0) << "the text wraps onto more than one line";
    // One word that cannot break widens the result past the width asked for.
    const QSizeF word = m.measure(font, 40, QStringLiteral("Supercalifragilisticexpialidocious"), 1000);
    EXPECT_GT(word.width(), 1000);
    // A one-word question fits the operator's label at the start size.
    EXPECT_EQ(FitQuestionFontSize(m, font, QStringLiteral("Go"), 9000, 4000), 80);
    // A long question needs a smaller size, and a larger label never a smaller one.
    const int fitted = FitQuestionFontSize(m, font, text.repeated(4), 9000, 4000);
    EXPECT_LT(fitted, 80);
    EXPECT_GE(FitProjectorQuestionFontSize(m, font, text.repeated(4), 18000, 8000), fitted);
}
} // namespace
