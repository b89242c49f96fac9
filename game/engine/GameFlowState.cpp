#include "game/engine/GameFlowState.h"

#include "game/engine/ShowQuestionMeasurerQt.h"
#include "game/hardware/KeyControl.h"
#include "game/shell/frmMain.h"

ShowState::ShowState() = default;
ShowState::~ShowState() = default;

namespace Show {
namespace {
const TextMeasurer* g_measurer = nullptr;
}

ShowState& State()
{
    // The main window makes its state when it connects its handlers; asking here never
    // makes the window. Before the window exists (or after it is gone) nothing is shown,
    // and a state of its own stands in.
    static ShowState withoutWindow;
    frmMain* main = LoadedMainForm();
    return main && main->m_showState ? *main->m_showState : withoutWindow;
}

void SetTextMeasurer(const TextMeasurer* measurer)
{
    g_measurer = measurer;
}

const TextMeasurer& Measurer()
{
    static const QtTextMeasurer platform;
    return g_measurer ? *g_measurer : platform;
}
} // namespace Show
