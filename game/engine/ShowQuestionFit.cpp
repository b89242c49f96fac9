/*
 * Tries font sizes downwards until the measured text fits; the three public functions differ only
 * in start size and margins.
 */
#include "game/engine/ShowQuestionFit.h"

namespace {
int fit(const TextMeasurer& m, const FitFont& font, const QString& text, int startSize, double measuringWidth,
    double heightLimit, double widthLimit)
{
    int size = startSize;
    for (; size >= 6; --size) {
        const QSizeF measured = m.measure(font, size, text, measuringWidth);
        // Both tests are strict: a height equal to the limit goes one size down.
        if (measured.height() < heightLimit && measured.width() < widthLimit)
            return size;
    }
    return size;
}
} // namespace

int FitAnswerFontSize(const TextMeasurer& m, const FitFont& font, const QString& text, double width, double height)
{
    // For a width of 1000 the text wraps at 900, yet an unbreakable word may widen it to just
    // under 1000.
    return fit(m, font, text, 80, width - 100, height, width);
}

int FitQuestionFontSize(const TextMeasurer& m, const FitFont& font, const QString& text, double width, double height)
{
    return fit(m, font, text, 80, width - 100, height - 100, width - 50);
}

int FitProjectorQuestionFontSize(
    const TextMeasurer& m, const FitFont& font, const QString& text, double width, double height)
{
    return fit(m, font, text, 120, width - 100, height, width - 80);
}
