/*
 * Reads and writes the third line of a question, in the form T#font#size#bold#italic#colour# or,
 * without a font, T#colour#. ApplyTypeLine fills a record through the GetLine functions, which
 * take their fields from TypeLineField; an empty optional from them means that the record keeps
 * its value. BuildTypeLine goes the other way.
 */
#include "game/gamesets/TypeLine.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text1252.h"

namespace {

const QString DefaultColor = QStringLiteral("16777215");
constexpr std::int16_t DefaultFontSize = 28;

// A missing or empty field counts as true. "True" and "False" are taken in any letter case, a
// number is false only when it is 0, and any other text gives nothing, so the record keeps its
// setting.
std::optional<bool> booleanField(const QString& line, int k)
{
    const std::optional<QString> field = TypeLineField(line, k);
    if (!field)
        return true;
    const QString text = field->trimmed();
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    if (const std::optional<double> number = Numbers::numericValue(text))
        return *number != 0.0;
    return std::nullopt;
}

} // namespace

// Field k lies between the k-th "#" and the next one: in "T#Arial#28#", field 1 is "Arial" and
// field 2 is "28". A field that is empty or has no closing "#" counts as missing.
std::optional<QString> TypeLineField(const QString& line, int k)
{
    qsizetype open = -1;
    for (int i = 0; i < k; ++i) {
        open = line.indexOf(QLatin1Char('#'), open + 1);
        if (open < 0)
            return std::nullopt;
    }
    const qsizetype close = line.indexOf(QLatin1Char('#'), open + 1);
    if (close < 0 || close == open + 1)
        return std::nullopt;
    return line.mid(open + 1, close - open - 1);
}

std::optional<QString> GetLineFontName(const QString& line)
{
    // A bare "T" has no fields at all: it keeps the font it had.
    if (!line.contains(QLatin1Char('#')))
        return std::nullopt;
    const std::optional<QString> field = TypeLineField(line, 1);
    // A number in first place is the colour of the short form, so the font name becomes empty
    // rather than being kept. BuildTypeLine then writes the short form again.
    if (!field || Numbers::isNumeric(*field))
        return QString();
    return *field;
}

std::optional<std::int16_t> GetLineFontSize(const QString& line)
{
    const std::optional<QString> field = TypeLineField(line, 2);
    if (!field)
        return DefaultFontSize;
    return Numbers::toInteger(Numbers::leadingNumber(*field));
}

std::optional<bool> GetLineFontBold(const QString& line)
{
    return booleanField(line, 3);
}

std::optional<bool> GetLineFontItalic(const QString& line)
{
    return booleanField(line, 4);
}

QString GetLineColor(const QString& line)
{
    // The short form is tried first: "T#255#" has its colour in field 1, the full form in field 5.
    const std::optional<QString> first = TypeLineField(line, 1);
    if (first && Numbers::isNumeric(*first))
        return *first;
    // A colour that is not a number would break every reader of FontColor: white.
    const std::optional<QString> fifth = TypeLineField(line, 5);
    if (fifth && Numbers::isNumeric(*fifth))
        return *fifth;
    return DefaultColor;
}

bool IsTextTypeLine(const QString& line)
{
    // Sets typed by hand sometimes carry a small "t" or a leading blank; both are
    // still text questions and must keep their font on the next save.
    const QString trimmed = line.trimmed();
    return !trimmed.isEmpty() && (trimmed.at(0) == QLatin1Char('T') || trimmed.at(0) == QLatin1Char('t'));
}

void ApplyTypeLine(QuestionRecord& record, const QString& line)
{
    // Any other line is kept whole as the type, and the font fields stay as they are.
    if (!IsTextTypeLine(line)) {
        record.QuestionType = line;
        return;
    }
    const QString trimmed = line.trimmed();
    // A bare "T" keeps only the font name: the size goes to 28, bold and italic to true, and the
    // colour to the default.
    if (const std::optional<QString> name = GetLineFontName(trimmed))
        record.FontName = *name;
    if (const std::optional<std::int16_t> size = GetLineFontSize(trimmed))
        record.FontSize = QString::number(*size);
    if (const std::optional<bool> bold = GetLineFontBold(trimmed))
        record.FontBold = *bold;
    if (const std::optional<bool> italic = GetLineFontItalic(trimmed))
        record.FontItalic = *italic;
    record.FontColor = GetLineColor(trimmed);
    record.QuestionType = QStringLiteral("T");
}

QString TypeLineFontName(const QString& name)
{
    QString field = Text1252::oneLine(name);
    // A "#" inside the name would end the field early and shift all the fields after it.
    field.replace(QLatin1Char('#'), QLatin1Char(' '));
    return field;
}

QString BuildTypeLine(const QuestionRecord& record)
{
    const QString type = record.QuestionType.trimmed();
    // An empty type counts as text, and a longer one is cut to its first letter, which for types
    // other than "T" is the whole line.
    const QString letter = type.isEmpty() ? QStringLiteral("T") : type.left(1);
    if (letter != QLatin1String("T"))
        return letter;

    // Always start from the bare letter: an empty or longer type must still give a
    // line that reads back as a text question.
    QString line = QStringLiteral("T");
    const QString fontName = TypeLineFontName(record.FontName);
    if (!fontName.trimmed().isEmpty()) {
        // A record with its initial values gives "T#Courier New#28#True#True#" here, and the
        // colour below completes it with "16777215#". Passing all four values in one arg call
        // keeps a "%2" inside a font name from being replaced.
        line = QStringLiteral("T#%1#%2#%3#%4#")
                   .arg(fontName, record.FontSize, record.FontBold ? QStringLiteral("True") : QStringLiteral("False"),
                       record.FontItalic ? QStringLiteral("True") : QStringLiteral("False"));
    }
    if (!record.FontColor.trimmed().isEmpty()) {
        // Without a font the line is still the bare letter and needs its opening "#", so colour
        // 255 gives "T#255#".
        if (line.size() == 1)
            line += QLatin1Char('#');
        line += record.FontColor + QLatin1Char('#');
    }
    return line;
}
