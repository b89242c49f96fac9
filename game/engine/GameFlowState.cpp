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
    frmMain& main = MainForm();
    if (!main.m_showState)
        main.m_showState = std::make_shared<ShowState>();
    return *main.m_showState;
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
