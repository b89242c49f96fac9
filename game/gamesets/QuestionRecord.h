#pragma once
// One question of a game set. Question and Answer are fixed-length fields: a shorter
// text is padded with blanks, a longer one cut, and every reader trims them.
#include <QString>
#include <array>

struct QuestionRecord {
    static constexpr int QuestionLength = 256;
    static constexpr int AnswerLength = 174;

    QString QuestionType;
    QString Question = QString(QuestionLength, QLatin1Char(' '));
    QString FontName = QStringLiteral("Courier New");
    QString FontSize = QStringLiteral("28");
    bool FontBold = true;
    bool FontItalic = true;
    QString FontColor = QStringLiteral("16777215");
    QString Answer = QString(AnswerLength, QLatin1Char(' '));

    void setQuestion(const QString& text) { Question = fixedLength(text, QuestionLength); }
    void setAnswer(const QString& text) { Answer = fixedLength(text, AnswerLength); }
    QString questionText() const { return Question.trimmed(); }
    QString answerText() const { return Answer.trimmed(); }

    bool operator==(const QuestionRecord&) const = default;

    static QString fixedLength(const QString& text, int length)
    {
        return text.left(length).leftJustified(length, QLatin1Char(' '));
    }
};

// A whole set, as the game and the editor hold it: records 0 to 100.
inline constexpr int MaxGameQuestions = 101;
using QuestionTable = std::array<QuestionRecord, MaxGameQuestions>;
