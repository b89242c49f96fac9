/*
 * Runs the small window in which the operator judges a ring-in while the question is hidden.
 * Showing it fills in the current player's name and places it relative to the main window, so the
 * player must be set beforehand. Buttons and keys lead to the same two handlers, which close the
 * window and its projector twin first and then hand over to the judging routines. Closing it any
 * other way gives the boards back without a verdict.
 */
#include "game/engine/JudgingWindow.h"

#include "game/engine/GameFlowProjector.h"
#include "game/engine/GameFlowWindows.h"
#include "game/engine/Judging.h"
#include "game/engine/JudgingRules.h"
#include "game/presentation/Playback.h"
#include "game/presentation/PlaybackSoundEffect.h"
#include "game/presentation/frmAnswerPopup.h"
#include "game/presentation/frmFSHideQuestion.h"
#include "game/shell/FormControls.h"
#include "game/shell/MainWindowForms.h"
#include "game/shell/ModuleState.h"
#include "game/shell/frmMain.h"
#include "platform/core/Twips.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KeyPreview.h"

#include <QCloseEvent>
#include <QPushButton>
#include <cmath>

namespace {
// Serves as both the registry key and the object name, so opening and closing find the same
// window.
const QString FormName = QStringLiteral("frmHideQuestion");
}

frmHideQuestion::frmHideQuestion()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
    , lblPlayerName(new Controls::LabelControl(this, QStringLiteral("lblPlayerName")))
    , lblYourAnswer(
          new Controls::LabelControl(this, QStringLiteral("lblYourAnswer"), QStringLiteral("What is your answer?")))
    , btnCorrect(new QPushButton(QStringLiteral("Correct"), this))
    , btnIncorrect(new QPushButton(QStringLiteral("Incorrect"), this))
{
    setObjectName(FormName);
    MainWindowForms::BelongToMainWindow(this);
    setFixedSize(Twips::toPixels(7050), Twips::toPixels(4125));
    setAutoFillBackground(true);
    QPalette p = palette();
    // The colour is red + green * 256 + blue * 65536, here 192, 192, 255: a pale blue. The 192
    // used for the name below is a dark red in the same layout.
    p.setColor(QPalette::Window, Controls::fromWindowsColor(192 + 192 * 256 + 255 * 65536));
    setPalette(p);
    lblPlayerName->Move(120, 240, 6810, 1050);
    lblPlayerName->setTransparent(true);
    lblPlayerName->setForeColor(192);
    lblPlayerName->setFont(Controls::designFont(QStringLiteral("Arial"), 36, true));
    lblPlayerName->setAlignment(Qt::AlignCenter);
    lblYourAnswer->Move(120, 1440, 6810, 1200);
    lblYourAnswer->setTransparent(true);
    lblYourAnswer->setFont(Controls::designFont(QStringLiteral("Arial"), 27.75, true));
    lblYourAnswer->setAlignment(Qt::AlignCenter);
    btnCorrect->setObjectName(QStringLiteral("btnCorrect"));
    btnIncorrect->setObjectName(QStringLiteral("btnIncorrect"));
    for (QPushButton* b : { btnCorrect, btnIncorrect }) {
        b->setFont(Controls::designFont(QStringLiteral("Arial"), 12, true));
        // The buttons never take the keyboard focus, so a space or Enter cannot press one by
        // accident and typed letters stay with the window.
        b->setFocusPolicy(Qt::NoFocus);
    }
    Controls::placeTwips(btnCorrect, 1320, 3000, 1935, 735);
    Controls::placeTwips(btnIncorrect, 3795, 3000, 1935, 735);
    connect(btnCorrect, &QPushButton::clicked, this, &frmHideQuestion::btnCorrect_Click);
    connect(btnIncorrect, &QPushButton::clicked, this, &frmHideQuestion::btnIncorrect_Click);
    m_keyPreview = std::make_unique<KeyPreview>(this, [this](std::int16_t& key) { Form_KeyPress(key); });
    // The first fill happens here; showEvent repeats it each time the program shows the window,
    // since the same window is used again for later players.
    Form_Load();
}

// Defined here, where KeyPreview is a complete type, because the unique_ptr in the header sees
// only a forward declaration.
frmHideQuestion::~frmHideQuestion() = default;

void frmHideQuestion::Form_Load()
{
    // With nobody current the name stays empty rather than naming a player that is not.
    lblPlayerName->setCaption(Show::PlayerName(Module1.gintCurrentPlayer));
    if (Projector::Active()) {
        // The cast gives null when there is no such form or it has another type, and the twin is
        // then left out.
        if (auto* twin
            = dynamic_cast<frmFSHideQuestion*>(FormRegistry::instance().form(QStringLiteral("frmFSHideQuestion")))) {
            twin->show();
            twin->lblPlayerName->setCaption(lblPlayerName->Caption());
        }
    }
    // From the main window's outer corner, title bar and border included.
    const QRect main = Show::Main().frameGeometry();
    // The offsets, 60 twips right and 4250 down, are added before converting back, so rounding to
    // whole pixels happens just once.
    move(static_cast<int>(std::lround(Twips::toPixelsF(Twips::fromPixels(main.x()) + 60.0))),
        static_cast<int>(std::lround(Twips::toPixelsF(Twips::fromPixels(main.y()) + 4250.0))));
}

void frmHideQuestion::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. They are passed over, so the window is not moved or refilled then.
    if (!event->spontaneous())
        Form_Load();
}

void frmHideQuestion::closeAnswerWindows()
{
    // The boards are enabled and the main window focused before this window is hidden.
    MainWindowForms::EnableBoards(this);
    MainWindowForms::FocusMainWindow(this);
    hide();
    if (Projector::Active())
        Popups::HideForm(QStringLiteral("frmFSHideQuestion"));
}

void frmHideQuestion::btnCorrect_Click()
{
    // Closing has to come first. Judging may show a pop-up that disables the boards, and closing
    // afterwards would enable them again beneath it.
    closeAnswerWindows();
    ProcessCorrectAnswer();
}

void frmHideQuestion::btnIncorrect_Click()
{
    closeAnswerWindows();
    ProcessIncorrectAnswer();
}

void frmHideQuestion::Form_KeyPress(std::int16_t& KeyAscii)
{
    // The rules only name the action; the settings are read at each key press, so a changed key
    // applies at once.
    const HideQuestionKey key
        = HideQuestionKeyAction(KeyAscii, Module1.gblnKeyControl, Module1.gstrKeyCorrect, Module1.gstrKeyIncorrect);
    switch (key.action) {
    case HideQuestionKey::Action::Correct:
        btnCorrect_Click();
        break;
    case HideQuestionKey::Action::Incorrect:
        btnIncorrect_Click();
        break;
    case HideQuestionKey::Action::PlayLetter:
        PlayEventSound(Module1.soundEffect(Module1.gintSoundSet, key.soundEntry));
        break;
    case HideQuestionKey::Action::Nothing:
        break;
    }
}

void frmHideQuestion::closeEvent(QCloseEvent* event)
{
    // Closed without a judgement: the operator judges on the main window, whose Correct
    // and Incorrect the ring-in showed; the projector's prompt goes with this window.
    closeAnswerWindows();
    QWidget::closeEvent(event);
}

void ShowHideQuestionWindow()
{
    FormRegistry& forms = FormRegistry::instance();
    // Registered once, on the first call; later calls go straight to the form.
    if (!forms.isRegistered(FormName))
        forms.registerForm(FormName, [] { return new frmHideQuestion; });
    if (QWidget* window = forms.form(FormName)) {
        // Showing a hidden window triggers showEvent, which loads the name of the player who has
        // just rung in.
        window->show();
        window->raise();
        MainWindowForms::DisableBoards(window);
        MainWindowForms::Activate(window);
    }
}

void CloseHideQuestionWindow()
{
    QWidget* window = FormRegistry::instance().loaded(FormName);
    // A window that is not loaded or not visible is left alone. Otherwise close goes through
    // closeEvent, which enables the boards and hides the twin without judging.
    if (window && window->isVisible())
        window->close();
}
