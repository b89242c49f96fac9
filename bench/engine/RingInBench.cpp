// The ring-in path: SelectPlayer on the loaded main window with the projector board in
// use, offscreen, with recording media players (the sound is the players' business).
#include <QStringList>
#include <benchmark/benchmark.h>

#include "game/presentation/MediaPlayerRecording.h"
#include "game/shell/InterfaceType.h"
#include "game/shell/MainWindowServices.h"
#include "game/shell/ModuleState.h"
#include "game/shell/frmMain.h"
#include "platform/ui/FormRegistry.h"

namespace {

void BM_RingInBothBoards(benchmark::State& state)
{
    static QStringList log;
    ResetModuleState();
    FormRegistry::instance().reset();
    MainWindowServices::setPlayerFactory(
        [](const QString& name) { return std::make_unique<RecordingMediaPlayer>(name, nullptr); });
    Module1.gintSerialComm = NoSystem;
    Module1.gintPictureSource = 2;
    Module1.gblnProjectorActive = true;
    frmMain& main = MainForm();
    main.Show();
    Module1.gintGameType = 5;
    Module1.gintPlayers = 3;
    int player = 0;
    for (auto _ : state) {
        Module1.gintCurrentPlayer = 0;
        main.SelectPlayer(player % 3 + 1);
        ++player;
    }
    benchmark::DoNotOptimize(Module1.gintCurrentPlayer);
    FormRegistry::instance().reset();
    MainWindowServices::setPlayerFactory({});
}
BENCHMARK(BM_RingInBothBoards)->Unit(benchmark::kMicrosecond);

} // namespace
