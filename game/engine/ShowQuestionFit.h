#pragma once
// The automatic font fit of the question and answer labels: the largest font size, from a
// start size down to 6, at which the text wrapped to a measuring width fits the label;
// 5 when none does. Measuring goes through a TextMeasurer so tests can give exact sizes.
#include <QSizeF>
#include <QString>

struct FitFont {
    QString name;
    bool bold = false;
    bool italic = false;
};

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width and height, in twips, of text in that font and point size wrapped at
    // widthTwips; a word that does not fit on a line widens the result.
    virtual QSizeF measure(const FitFont& font, int pointSize, const QString& text, double widthTwips) const = 0;
};

// The answer label (operator only): start 80, wrapped at width - 100, fits when the
// measured height is below the label's height and the width below its width.
int FitAnswerFontSize(const TextMeasurer& m, const FitFont& font, const QString& text, double width, double height);
// The operator's question label: start 80, wrapped at width - 100, fits when below
// height - 100 and width - 50.
int FitQuestionFontSize(const TextMeasurer& m, const FitFont& font, const QString& text, double width, double height);
// The projector's question label: start 120, wrapped at width - 100, fits when below
// height and width - 80.
int FitProjectorQuestionFontSize(
    const TextMeasurer& m, const FitFont& font, const QString& text, double width, double height);
