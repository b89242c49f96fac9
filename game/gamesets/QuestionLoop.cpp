/*
 * Converts between a question table and the groups of three lines a set file holds. ReadQuestions
 * pulls its lines through a callback, so it does not depend on where they come from. QuestionLines
 * builds the same groups again.
 */
#include "game/gamesets/QuestionLoop.h"

#include "game/gamesets/TypeLine.h"

void ClearQuestionTable(QuestionTable& table)
{
    table.fill(QuestionRecord());
}

int ReadQuestions(const NextLine& nextLine, QuestionTable& table, const std::function<void(int)>& onCounted)
{
    auto readLine = [&](QString& into) {
        std::optional<QString> line = nextLine();
        if (!line)
            return false;
        into = std::move(*line);
        return true;
    };

    for (int i = 0; i < MaxGameQuestions; ++i) {
        QuestionRecord& record = table[i];
        QString line;
        if (readLine(line))
            record.setQuestion(line);
        // This also catches the end of the input, since a cleared record has a blank question. In
        // a table that was not cleared, an old question would count as read.
        if (record.questionText().isEmpty())
            return i;
        if (readLine(line))
            record.setAnswer(line);
        if (readLine(line))
            ApplyTypeLine(record, line);
        if (onCounted)
            onCounted(i + 1);
    }
    return MaxGameQuestions;
}

QStringList QuestionLines(const QuestionTable& table, int count)
{
    QStringList lines;
    lines.reserve(count * 3);
    // The second limit keeps a count above 101 from running past the table.
    for (int i = 0; i < count && i < MaxGameQuestions; ++i) {
        const QuestionRecord& record = table[i];
        lines << record.questionText() << record.answerText() << BuildTypeLine(record);
    }
    return lines;
}

int LeadingQuestionCount(const QuestionTable& table)
{
    for (int i = 0; i < MaxGameQuestions; ++i) {
        if (table[i].questionText().isEmpty())
            return i;
    }
    return MaxGameQuestions;
}
