#include "game/gamesets/GameSetLoader.h"

#include "game/gamesets/GameSetFile.h"
#include "game/gamesets/GameTables.h"
#include "game/shell/InterfaceType.h"
#include "game/shell/ModuleState.h"
#include "game/shell/ShellRoutines.h"

namespace {

void resetPlayerDisplays(GameSetLoadOutputs& outputs)
{
    if (Module1.gintSerialComm == DotMatrixDisplays) {
        const int signs = Module1.gintPlayers > 2 ? 3 : 2;
        for (int sign = 1; sign <= signs; ++sign) {
            const QString text = outputs.lblPlayer1(sign - 1) + QStringLiteral("  ") + outputs.lblPScore(sign);
            outputs.QuickDisplay(sign, text, QStringLiteral("Red"), QStringLiteral("S7"), QStringLiteral("Hold"),
                QString(), QStringLiteral("Fill"));
        }
    } else if (Module1.gblnLCDDisplays) {
        // All three screens, whatever the number of players: an unused one shows its
        // placeholder rather than a name left from the last show.
        for (int screen = 1; screen <= 3; ++screen)
            outputs.ResetPlayerScreen(screen, QStringLiteral("PLAYER %1").arg(screen));
    }
}

} // namespace

bool LoadGameSet(const QString& pstrFilename, GameSetLoadOutputs& outputs)
{
    ClearGameTables();
    int count = 0;
    bool loaded = false;
    if (!pstrFilename.trimmed().isEmpty()) {
        resetPlayerDisplays(outputs);
        outputs.tmrOptionalHeaders(false);
        Module1.gstrGameSetFile = pstrFilename;
        const FileError error = ReadGameSetFile(pstrFilename, Module1.gudtGameQuestions, count);
        if (error) {
            // A set that failed to load is no set: nothing may go on as if the old
            // one were still there.
            Module1.gstrGameSetFile.clear();
            Module1.gintGameQuestionCount = 0;
            outputs.tmrOptionalHeaders(true);
            ShowFileError(error, QStringLiteral("frmMain"), QStringLiteral("LoadGameSet"), pstrFilename);
            return false;
        }
        Module1.gstrGameSetFolder = GetFolderOfPath(pstrFilename);
        loaded = true;
    }
    outputs.tmrOptionalHeaders(true);
    Module1.gintGameQuestionCount = static_cast<std::int16_t>(count);
    outputs.ClearCommBuffer();
    return loaded;
}
