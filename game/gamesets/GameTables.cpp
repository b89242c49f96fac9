/*
 * Resets the shared question table and board, which LoadGameSet does before it looks at the
 * filename.
 */
#include "game/gamesets/GameTables.h"

#include "game/gamesets/QuestionLoop.h"
#include "game/shell/ModuleState.h"

void ClearGameTables()
{
    ClearQuestionTable(Module1.gudtGameQuestions);
    for (auto& row : Module1.gintBoard)
        row.fill(0);
}
