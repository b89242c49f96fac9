#pragma once
// What the show keeps on the operator's window between its events: the phases of the two
// claim animations, the arrows, whether the winner display is up, the keyboard scheme
// with its square entry, and the text measurer of the font fit.
#include "game/engine/AnimationFlash.h"
#include "game/engine/AnimationFlip.h"
#include "game/engine/GameFlowRules.h"

#include <memory>

class KeyControl;
class KeyControlHost;
class TextMeasurer;

struct ShowState {
    ShowState();
    ~ShowState();

    FlipPhase flip; // mstrFlipPhase, mblnFlipSwapPending
    FlashState flash; // mintFlashToggle, mintFlashTicks
    // GameOver has run and the winner display is up: nothing reopens the game under it.
    bool gameOverShown = false;
    // Continue was enabled when the questions-left notice took it.
    bool continueBeforeNotice = false;
    std::unique_ptr<KeyControlHost> keyHost;
    std::unique_ptr<KeyControl> keys;
};

namespace Show {
// The state of the main window's show, made with the window (asking does not make it).
ShowState& State();
// The font fit measures through this; tests install exact measurements (nullptr: the
// platform's fonts).
void SetTextMeasurer(const TextMeasurer* measurer);
const TextMeasurer& Measurer();
} // namespace Show
