#pragma once
// The projector twin of the players' names dialog: the same name boxes and prompts,
// large, over the board's background picture, so the audience sees the names as they
// are typed. It has no logic of its own: the names dialog shows and hides it, copies
// every keystroke into it and sets its captions. It places itself when it loads:
// centred on the projector board's width and on the primary screen's height.
#include "game/presentation/frmAnswerPopup.h"

#include <array>

class QLineEdit;
namespace Controls {
class ImageControl;
class LabelControl;
}

class frmFSPlayerNames final : public AnswerPopup {
    Q_OBJECT
public:
    static inline const QString FormName = QStringLiteral("frmFSPlayerNames");
    static constexpr int ClientWidth = 12840;
    static constexpr int ClientHeight = 8190;

    frmFSPlayerNames();

    Controls::ImageControl* imgBackground;
    Controls::LabelControl* lblPlayerNamePrompt;
    std::array<QLineEdit*, 3> txtPlayerName {};
    std::array<Controls::LabelControl*, 3> lblPlayerPrompt {}; // lblPlayer1Prompt .. lblPlayer3Prompt

    void Form_Load();
};
