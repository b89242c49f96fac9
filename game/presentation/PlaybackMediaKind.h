#pragma once
// What a letter-key entry of the sound-effect table is, by its file name's extension
// (compared without regard to case): audio plays on the letter-key player, a video or a
// picture goes to the Showcue window, anything else plays nothing.
#include <QString>

enum class MediaEntryKind { None, Audio, Video, Picture };

MediaEntryKind MediaEntryKindOf(const QString& path);
