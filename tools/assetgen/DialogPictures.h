#pragma once
// The background pictures of the options dialog's six tabs: light, so the dialog's black
// captions stay readable on them, each tab in a tint of its own with a faint piece.
#include <QImage>

class AssetOutput;

namespace DialogPictures {
constexpr int TabWidth = 455;
constexpr int TabHeight = 372;

QImage optionsTab(int index); // 0..5, in the order of the tabs

void write(AssetOutput& out);
} // namespace DialogPictures
