#include "game/presentation/BackgroundMusic.h"

#include "game/presentation/MediaPlayer.h"
#include "game/presentation/MediaSetupRoutines.h"
#include "game/presentation/Playback.h"
#include "game/shell/ModuleState.h"
#include "game/shell/ShellRoutines.h"

#include <QDir>

QString BackgroundMusicFolder()
{
    return DataFolderPath(QStringLiteral("BackgroundMusic")) + QLatin1Char('/');
}

bool LoadBackgroundMusicList()
{
    const QString folder = BackgroundMusicFolder();
    // Listed by name without regard to letter case, the order the folder listing of the
    // Windows file system gave, so a show's playlist order does not depend on the disk.
    const QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    int count = 0;
    for (const QString& name : names) {
        if (count >= ModuleState::MusicSlots - 1)
            break; // the playlist holds 100 files; the rest are not played
        const QString ext = name.right(4).toLower();
        if (name.size() < 4 || (ext != QLatin1String(".wav") && ext != QLatin1String(".mp3")))
            continue;
        ++count;
        Module1.gstrMusicList[count] = folder + name;
    }
    Module1.gintMusicCount = static_cast<std::int16_t>(count);
    return count >= 1;
}

namespace {
// The file on the player has played to its end, or nothing is sounding that should. The
// media engine reports the end as a state of its own; a length not known yet (0) is never
// taken for the end, so a file just assigned is not skipped before it has been heard. A
// rewind (a correct answer) that comes between the end and the next tick leaves the
// player stopped at its start: that counts as an end too, or the music would stay silent
// for the rest of the set. A paused player (a sound question) waits.
bool playedToEnd(const MediaPlayer& player)
{
    switch (player.state()) {
    case MediaPlayer::State::Ended:
        return true;
    case MediaPlayer::State::Stopped:
        if (!player.fileName().trimmed().isEmpty() && player.currentPosition() <= 0)
            return true;
        break;
    case MediaPlayer::State::Playing:
    case MediaPlayer::State::Paused:
        break;
    }
    return player.duration() > 0 && player.currentPosition() >= player.duration();
}
} // namespace

void BackgroundMusicTick()
{
    if (!Module1.gblnMusicPlaying)
        return;
    const MediaPlayerSet* set = Playback::players();
    MediaPlayer* player = set ? set->BackgroundPlayer : nullptr;
    if (!player || !playedToEnd(*player))
        return;
    if (Module1.gintBackgroundMusic == 1) {
        if (Module1.gintMusicIndex < Module1.gintMusicCount)
            ++Module1.gintMusicIndex;
        else
            Module1.gintMusicIndex = 1;
        const int index = Module1.gintMusicIndex;
        if (index >= 1 && index < ModuleState::MusicSlots) {
            player->setFileName(Module1.gstrMusicList[index]);
            player->setCurrentPosition(0.0);
        }
    } else if (Module1.gintBackgroundMusic == 2) {
        const QString file = Module1.gstrBgMusicFileName.trimmed();
        if (!file.isEmpty() && FileExists(file)) {
            player->setFileName(Module1.gstrBgMusicFileName);
            player->setCurrentPosition(0.0);
        }
    }
    RewindBackgroundMusic();
}
