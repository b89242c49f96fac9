#pragma once
// Question records as the editor tests fill them.
#include "game/gamesets/QuestionRecord.h"

#include <QString>

// A text question ("T") with its answer.
inline QuestionRecord question(const QString& text, const QString& answer = QStringLiteral("answer"))
{
    QuestionRecord record;
    record.setQuestion(text);
    record.setAnswer(answer);
    record.QuestionType = QStringLiteral("T");
    return record;
}
