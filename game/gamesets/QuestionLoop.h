#pragma once
// The reading and writing of questions that every game-set reader and writer
// shares: three lines per question (question, answer, type line), at most 101.
#include <QStringList>
#include <functional>
#include <optional>

#include "game/gamesets/QuestionRecord.h"

// Every record of table back to the cleared values.
void ClearQuestionTable(QuestionTable& table);

// Where the question loop takes its lines from: the next line, or nothing once the
// input has ended.
using NextLine = std::function<std::optional<QString>()>;

// Reads questions into table (which the caller has cleared) and answers how many were
// read. Reading stops at the first question line that is blank once trimmed, at the
// end of the lines, or after 101 questions, and asks for no line after that; a line
// that is missing (the file ended) leaves its field as it was. onCounted, when given,
// hears each new count as it is reached.
int ReadQuestions(const NextLine& nextLine, QuestionTable& table, const std::function<void(int)>& onCounted = {});

// The three lines of each of the first count records: trimmed question, trimmed
// answer, type line.
QStringList QuestionLines(const QuestionTable& table, int count);

// The number of records before the first one whose question is blank (at most 101).
int LeadingQuestionCount(const QuestionTable& table);
