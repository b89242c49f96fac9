#pragma once
// The game's loaded set lives in Module1.gudtGameQuestions; the board cells beside it.

// Every record of the loaded set back to the cleared values and every board cell
// free; gintGameQuestionCount stays as it is.
void ClearGameTables();
