/*
 * Settles a disagreement between the stored game type and the main window's option buttons, which
 * may already show another type while Module1.gintGameType still holds the one in play. Cancel and
 * the close box go through keepGame, which writes the stored type back to the buttons. Reset goes
 * the other way: it copies the checked button into the stored type, stops the running timers and
 * resets the show. Either way the boards are enabled again and the window is hidden, not
 * destroyed, by this code.
 */
#include "game/engine/frmGameInProgress.h"

#include "game/hardware/HardwareRoutines.h"
#include "game/shell/FormControls.h"
#include "game/shell/InterfaceType.h"
#include "game/shell/MainWindowForms.h"
#include "game/shell/ModuleState.h"
#include "game/shell/frmMain.h"
#include "platform/core/Twips.h"
#include "platform/ui/ClickFromCode.h"
#include "platform/ui/FormRegistry.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QRadioButton>

frmGameInProgress::frmGameInProgress()
    : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
    , btnCancel(new QPushButton(QStringLiteral("Cancel"), this))
    , btnReset(new QPushButton(QStringLiteral("Reset"), this))
{
    setObjectName(FormName);
    MainWindowForms::BelongToMainWindow(this);
    setWindowTitle(QStringLiteral("Game In Progress"));
    setFixedSize(Twips::toPixels(5400), Twips::toPixels(2880));
    const QFont bold = Controls::designFont(QStringLiteral("Arial"), 12, true);
    const QFont plain = Controls::designFont(QStringLiteral("Arial"), 9.75, true);
    auto* title
        = new Controls::LabelControl(this, QStringLiteral("lblGameInProgress"), QStringLiteral("Game In Progress."));
    title->setFont(bold);
    title->Move(240, 180, 4920, 360);
    auto* ask
        = new Controls::LabelControl(this, QStringLiteral("lblWhatToDo"), QStringLiteral("What would you like to do?"));
    ask->setFont(plain);
    ask->Move(240, 600, 4920, 300);
    auto* keep
        = new Controls::LabelControl(this, QStringLiteral("lblContinue"), QStringLiteral("Continue Existing Game"));
    keep->setFont(plain);
    keep->Move(1800, 1230, 3360, 300);
    auto* anew = new Controls::LabelControl(this, QStringLiteral("lblNewGame"), QStringLiteral("Start New Game"));
    anew->setFont(plain);
    anew->Move(1800, 1950, 3360, 300);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnReset->setObjectName(QStringLiteral("btnReset"));
    Controls::placeTwips(btnCancel, 240, 1140, 1335, 450);
    Controls::placeTwips(btnReset, 240, 1860, 1335, 450);
    connect(btnCancel, &QPushButton::clicked, this, &frmGameInProgress::btnCancel_Click);
    connect(btnReset, &QPushButton::clicked, this, &frmGameInProgress::btnReset_Click);
}

void frmGameInProgress::keepGame()
{
    MainWindowForms::EnableBoards(this);
    hide();
    const int type = Module1.gintGameType;
    // Game types count from 1 and the option buttons from 0, so type 3 checks optGameType[2]. A
    // type outside 1 to 5 leaves the buttons as they are instead of indexing past the array.
    if (type >= 1 && type <= 5)
        Vb::setOptionValue(MainForm().optGameType[type - 1], true);
}

void frmGameInProgress::btnCancel_Click()
{
    keepGame();
}

void frmGameInProgress::btnReset_Click()
{
    frmMain& main = MainForm();
    // The new type is stored before anything is reset, so the reset further down already runs
    // under it. With no button checked the old type stays in force.
    for (int i = 0; i < 5; ++i)
        if (main.optGameType[i]->isChecked())
            Module1.gintGameType = static_cast<std::int16_t>(i + 1);
    if (serialConsoles())
        main.tmrRotate->setEnabled(true);
    if (Module1.gintSerialComm == ExternalController && main.MSComm1.portOpen()) {
        main.tmrExternalCtrlFlasher->setEnabled(false);
        if (!Module1.gblnBrumwick150)
            SendIOCCommand(QStringLiteral("N0"));
    }
    main.tmrMainTimer->setEnabled(false);
    main.tmrNonBuzzer->setEnabled(false);
    // A Challenge game needs no game set: the new game starts from a reset board and scores
    // also when no set is loaded, whatever type comes next.
    if (Module1.gblnGameSetLoaded)
        Vb::pressButtonEvenIfDisabled(main.btnReset);
    else
        main.ResetShow();
    MainWindowForms::EnableBoards(this);
    hide();
}

void frmGameInProgress::closeEvent(QCloseEvent* event)
{
    // After either button the window is already hidden and the question answered, so a close that
    // comes later must not select a type a second time.
    if (isVisible())
        keepGame();
    QWidget::closeEvent(event);
}

void RegisterGameInProgressForm()
{
    FormRegistry& forms = FormRegistry::instance();
    if (!forms.isRegistered(frmGameInProgress::FormName))
        forms.registerForm(frmGameInProgress::FormName, [] { return new frmGameInProgress; });
}
