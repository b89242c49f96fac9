#pragma once
// The show's fixed sound effects under "Sound Effects": the default media set
// (ring-in, correct, incorrect, congratulations, question reveal), the claim and skip
// sounds, and the sounds of the answer animations.
//
// Several of these names end in ".mp3". Their content is PCM WAV all the same: the
// media engine recognises a file by its content, not its name, and an MP3 encoder
// would be a large thing to carry for nine short effects.
#include <QByteArray>

class AssetOutput;

namespace SoundEffects {
QByteArray ringIn();
QByteArray correct();
QByteArray incorrect();
QByteArray congratulations();
QByteArray questionAppears();
QByteArray claim();
QByteArray skip();
QByteArray correctAnimation();
QByteArray incorrectAnimation();

void write(AssetOutput& out);
} // namespace SoundEffects
