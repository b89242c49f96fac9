#pragma once
// The reading and writing of questions that every game-set reader and writer
// shares: three lines per question (question, answer, type line), at most 101.
#include <QStringList>
#include <functional>

#include "game/gamesets/QuestionRecord.h"

// Every record of table back to the cleared values.
void ClearQuestionTable(QuestionTable& table);

// Reads questions from lines into table (which the caller has cleared) and answers
// how many were read. Reading stops at the first question line that is blank once
// trimmed, at the end of lines, or after 101 questions; a line that is missing
// (the file ended) leaves its field as it was. onCounted, when given, hears each
// new count as it is reached.
int ReadQuestions(const QStringList& lines, QuestionTable& table, const std::function<void(int)>& onCounted = {});

// The three lines of each of the first count records: trimmed question, trimmed
// answer, type line.
QStringList QuestionLines(const QuestionTable& table, int count);

// The number of records before the first one whose question is blank (at most 101).
int LeadingQuestionCount(const QuestionTable& table);
