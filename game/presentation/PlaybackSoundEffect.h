#pragma once
// Letter-key media: each letter A..Z has an entry (9..34) in each media set; a key plays
// the entry of the current set. Audio plays on the letter-key player; a video or a picture
// goes to the Showcue window, which registers itself as the handler of those (until it
// does, they play nothing). A blank entry, a missing file or an unknown extension plays
// nothing and shows nothing.
#include "game/presentation/PlaybackMediaKind.h"

#include <QString>

using ShowcueHandler = void (*)(MediaEntryKind kind, const QString& path);

namespace Playback {
void setShowcueHandler(ShowcueHandler handler);
}

void PlaySoundEffect(int entry);
