#pragma once
// Measures wrapped text with the platform's fonts, the way an auto-sizing label of the
// window would: the width is given, the height follows the text, and an unbreakable word
// widens the result.
#include "game/engine/ShowQuestionFit.h"

class QtTextMeasurer final : public TextMeasurer {
public:
    QSizeF measure(const FitFont& font, int pointSize, const QString& text, double widthTwips) const override;
};
