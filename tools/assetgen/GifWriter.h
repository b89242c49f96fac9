#pragma once
// A small GIF89a writer for our own animations: Qt reads GIF but cannot write it.
// All frames share one 256-colour global palette chosen from the frames themselves,
// each frame is a full picture with its own delay. A looping movie carries the
// NETSCAPE2.0 extension; a movie that plays once leaves it out and rests on its last frame.
#include <QByteArray>
#include <QImage>
#include <QVector>

struct GifFrame {
    QImage image; // every frame has the size of the first
    int delayMs = 100;
};

namespace GifWriter {
constexpr int LoopForever = 0;
constexpr int PlayOnce = -1;
// loopCount: LoopForever, PlayOnce, or the number of extra rounds.
// Returns the file bytes, or an empty array when there are no frames or sizes differ.
QByteArray encode(const QVector<GifFrame>& frames, int loopCount = LoopForever);
}
