/*
 * Plays the table entry of a letter key from the current media set: the entry is looked up, its
 * file checked and its kind decided, and then it goes to the letter-key player or to the
 * registered handler.
 */
#include "game/presentation/PlaybackSoundEffect.h"

#include "game/presentation/Playback.h"
#include "game/shell/ModuleState.h"
#include "platform/core/Paths.h"

#include <QFileInfo>

namespace {
ShowcueHandler g_showcue = nullptr;

bool fileExists(const QString& path)
{
    QString p = path;
    if (p.endsWith(QLatin1Char('\\')))
        p.chop(1);
    const QFileInfo info(Paths::resolve(p));
    return info.exists() && info.isFile() && info.isReadable();
}
} // namespace

namespace Playback {
void setShowcueHandler(ShowcueHandler handler)
{
    g_showcue = handler;
}
} // namespace Playback

void PlaySoundEffect(int entry)
{
    const int set = Module1.gintSoundSet;
    // Both indexes are checked before the table is read; sets are numbered from 1, so 0 is
    // refused.
    if (set < 1 || set > 3 || entry < 0 || entry >= ModuleState::SoundEntries)
        return;
    const QString path = Module1.gstrSoundEffects[set][entry];
    if (path.trimmed().isEmpty() || !fileExists(path.trimmed()))
        return;
    const MediaEntryKind kind = MediaEntryKindOf(path);
    if (kind == MediaEntryKind::Audio)
        PlayKeyPressSound(path);
    else if (kind != MediaEntryKind::None && g_showcue)
        g_showcue(kind, path);
}
