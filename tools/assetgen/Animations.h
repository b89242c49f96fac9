#pragma once
// The show's two movies, as animated GIF under "Shockwave Files": the splash that
// loops while the program starts (Quadrivo.gif) and the incorrect-answer animation
// that plays once in its pop-up (Incorrect.gif).
#include <QImage>

class AssetOutput;

namespace Animations {
QImage splashFrame(double seconds);
QImage incorrectFrame(double seconds);
void write(AssetOutput& out);
} // namespace Animations
