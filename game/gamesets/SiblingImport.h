#pragma once
// Question sets of the sibling quiz program Orvandel: six categories of five questions,
// each category after a heading line, each question on four lines (question, answer, a
// line of Orvandel's own, type line). The editor's Import reads one into its table.
#include <QString>

#include "game/gamesets/FileError.h"
#include "game/gamesets/QuestionRecord.h"

inline constexpr int SiblingCategories = 6;
inline constexpr int SiblingQuestionsPerCategory = 5;
inline constexpr int SiblingQuestionCount = SiblingCategories * SiblingQuestionsPerCategory;

// Where Orvandel is installed: the folder "Orvandel" beside the folder the suite's
// programs live in (windowsFolder), ending with "/".
QString OrvandelFolder(const QString& windowsFolder);
// The folder the import's open dialog starts in: Orvandel's "Trivia Sets" when Orvandel
// is installed in orvandelFolder, else the program's own "Trivia Sets".
QString SiblingImportStartFolder(const QString& orvandelFolder, const QString& programFolder);

// Reads the set at path into records 0 to 29 of table, which the caller has cleared.
// Only opening and reading can fail (the table is then cleared); a line the file does
// not have leaves its field as it was, so a short file fills what it holds.
FileError ReadSiblingSet(const QString& path, QuestionTable& table);
