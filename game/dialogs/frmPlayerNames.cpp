/*
 * Lets the operator type the players' names and set the buzzer penalties, then hands the result to
 * the boards. The name boxes start from the captions on the main board, and OK writes them back
 * there, to the projector's board and to a PlayerNameOutputs. Module1 holds the shared state: the
 * number of players, the penalty flags and the penalty amount. The flags wait for OK, while
 * choosing an amount changes Module1 at once. Names are mirrored into a twin window while the
 * projector is active. OpenFor shows the dialog and also picks the box that gets the focus.
 */
#include "game/dialogs/frmPlayerNames.h"

#include "game/dialogs/DialogControls.h"
#include "game/dialogs/PlayerNameOutputs.h"
#include "game/engine/GameOptions.h"
#include "game/presentation/frmAnswerPopup.h"
#include "game/presentation/frmFSMain.h"
#include "game/presentation/frmFSPlayerNames.h"
#include "game/shell/FormControls.h"
#include "game/shell/MainWindowForms.h"
#include "game/shell/ModuleState.h"
#include "game/shell/frmMain.h"
#include "platform/ui/ClickFromCode.h"
#include "platform/ui/FormRegistry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using Controls::designFont;
using Controls::LabelControl;
using Controls::placeTwips;
using DialogControls::button;
using DialogControls::label;

namespace {
// While this is null, btnOK_Click uses MainWindowPlayerNameOutputs().
PlayerNameOutputs* g_outputs = nullptr;

// The projector twin, only while the projector board is in use and the twin is loaded.
frmFSPlayerNames* twin()
{
    // Null stands for an idle projector as well as for a twin that is not loaded, so callers test
    // the result on each use.
    if (!Module1.gblnProjectorActive)
        return nullptr;
    return dynamic_cast<frmFSPlayerNames*>(FormRegistry::instance().loaded(frmFSPlayerNames::FormName));
}
} // namespace

void frmPlayerNames::useOutputs(PlayerNameOutputs* outputs)
{
    // Just the pointer is kept, so the object must outlive the last OK that uses it. Passing null
    // brings the main window's outputs back.
    g_outputs = outputs;
}

frmPlayerNames::frmPlayerNames(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(FormName);
    MainWindowForms::BelongToMainWindow(this);
    setWindowTitle(QStringLiteral("Enter Player Names"));
    setModal(false);
    setFixedSize(480, 356);
    setFont(designFont(QStringLiteral("Arial"), 9));

    lblPlayerNamePrompt
        = label(this, QStringLiteral("lblPlayerNamePrompt"), QStringLiteral("Enter Player Name"), 240, 150, 6600, 360);
    lblPlayerNamePrompt->setFont(designFont(QStringLiteral("Arial"), 12, true));
    // The check boxes are separate members; gathering their addresses lets the loop create and
    // store them by index.
    std::array<QCheckBox**, 3> penalties { &chkPlayer1Penalty, &chkPlayer2Penalty, &chkPlayer3Penalty };
    for (int i = 0; i < 3; ++i) {
        // Rows are 540 twips apart, so the tops are 660, 1200 and 1740.
        const double top = 660 + i * 540;
        lblPlayerPrompt[i] = label(this, QStringLiteral("lblPlayer%1Prompt").arg(i + 1),
            QStringLiteral("Player %1").arg(i + 1), 240, top + 45, 1200, 300);
        txtPlayerName[i] = new QLineEdit(this);
        txtPlayerName[i]->setObjectName(QStringLiteral("txtPlayerName_%1").arg(i));
        placeTwips(txtPlayerName[i], 1440, top, 4200, 390);
        // QLineEdit has no signal for gaining the focus, so eventFilter watches for it.
        txtPlayerName[i]->installEventFilter(this);
        // textChanged is sent for text set by code as well as for typing, so loading or clearing a
        // box reaches the twin too.
        connect(txtPlayerName[i], &QLineEdit::textChanged, this, [this, i] { txtPlayerName_Change(i); });
        *penalties[i] = new QCheckBox(this);
        (*penalties[i])->setObjectName(QStringLiteral("chkPlayer%1Penalty").arg(i + 1));
        placeTwips(*penalties[i], 5820, top + 45, 300, 300);
    }
    lblInstructions = label(this, QStringLiteral("lblInstructions"),
        QStringLiteral("Check the box next to a player's name to enable penalty point deductions."), 240, 2310, 6600,
        300);
    lblPenaltyPoints = label(
        this, QStringLiteral("lblPenaltyPoints"), QStringLiteral("Buzzer Press Penalty Amount"), 240, 2790, 3000, 300);
    cboPenaltyPoints = new QComboBox(this);
    cboPenaltyPoints->setObjectName(QStringLiteral("cboPenaltyPoints"));
    placeTwips(cboPenaltyPoints, 3300, 2730, 1200, 360);
    // activated is sent for a user's choice; setting the index in code, as below, does not run the
    // handler.
    connect(cboPenaltyPoints, &QComboBox::activated, this, &frmPlayerNames::cboPenaltyPoints_Click);
    // A dialog made afresh after its close box shows the amount in force, so its OK keeps
    // that amount rather than setting 0 from an empty list.
    cboPenaltyPoints->addItems(GameOptions::PenaltyItems());
    cboPenaltyPoints->setCurrentIndex(GameOptions::PenaltySelection(Module1.gintPenaltyPoints).index);
    Label1 = label(this, QStringLiteral("Label1"), QStringLiteral("Buzzer press penalty applies to Trivia Mode C only"),
        240, 3210, 6600, 300);

    Command2 = button(this, QStringLiteral("Command2"), QStringLiteral("Set Penalties"), 240, 3720, 1620, 420);
    Command1 = button(this, QStringLiteral("Command1"), QStringLiteral("Clear Penalties"), 1980, 3720, 1620, 420);
    btnClearAll = button(this, QStringLiteral("btnClearAll"), QStringLiteral("Clear Names"), 3720, 3720, 1620, 420);
    btnOK = button(this, QStringLiteral("btnOK"), QStringLiteral("OK"), 3720, 4560, 1380, 420);
    // As the default button, OK also answers the Enter key in a name box.
    btnOK->setDefault(true);
    btnCancel = button(this, QStringLiteral("btnCancel"), QStringLiteral("Cancel"), 5220, 4560, 1380, 420);
    connect(Command2, &QPushButton::clicked, this, &frmPlayerNames::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &frmPlayerNames::Command1_Click);
    connect(btnClearAll, &QPushButton::clicked, this, &frmPlayerNames::btnClearAll_Click);
    connect(btnOK, &QPushButton::clicked, this, &frmPlayerNames::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmPlayerNames::btnCancel_Click);
    // Comes last because it writes to the boxes and labels created above.
    Form_Load();
}

void frmPlayerNames::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // OK and Cancel empty the name boxes on the way out, so they are filled again from the main
    // board when the dialog is shown.
    Form_Load();
}

void frmPlayerNames::hideEvent(QHideEvent* event)
{
    // A focus still pending from OpenFor must not carry over to the next showing, where it would
    // put the opener's captions on a box the user chose.
    m_openedFor = -1;
    QDialog::hideEvent(event);
}

void frmPlayerNames::OpenFor(int Index)
{
    // Showing comes first: it refills the boxes through showEvent, and a focus event it causes
    // must not use up m_openedFor, which is set afterwards. Index must be 0 to 2.
    show();
    raise();
    activateWindow();
    // Set before setFocus, which can deliver the focus event at once.
    m_openedFor = Index;
    txtPlayerName[Index]->setFocus();
    showOpenerCaptions(Index);
}

void frmPlayerNames::showOpenerCaptions(int Index)
{
    setWindowTitle(QStringLiteral("Enter Name for Player %1").arg(Index + 1));
    lblPlayerNamePrompt->setCaption(QStringLiteral("Enter Player %1 Name").arg(Index + 1));
}

bool frmPlayerNames::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        for (int i = 0; i < 3; ++i)
            if (watched == txtPlayerName[i])
                txtPlayerName_GotFocus(i);
    // The event is passed on, so the box still does its own focus handling.
    return QDialog::eventFilter(watched, event);
}

void frmPlayerNames::Form_Load()
{
    chkPlayer1Penalty->setChecked(Module1.gblnPlayer1Penalty);
    chkPlayer2Penalty->setChecked(Module1.gblnPlayer2Penalty);
    chkPlayer3Penalty->setChecked(Module1.gblnPlayer3Penalty);
    // A count other than 3 is treated as two players.
    const bool three = Module1.gintPlayers == 3;
    for (int i = 0; i < 3; ++i) {
        const bool visible = i < 2 || three;
        txtPlayerName[i]->setVisible(visible);
        lblPlayerPrompt[i]->setVisible(visible);
        if (frmFSPlayerNames* w = twin()) {
            w->txtPlayerName[i]->setVisible(visible);
            w->lblPlayerPrompt[i]->setVisible(visible);
        }
    }
    // Without a main window there are no captions to read, so the boxes keep their text; the
    // penalty boxes and the visibility are already set by then.
    frmMain* main = LoadedMainForm();
    if (!main)
        return;
    // Only the mixed-case "Player n" reads as no name: "PLAYER 1" shows as it stands.
    for (int i = 0; i < (three ? 3 : 2); ++i) {
        const QString caption = main->lblPlayer1[i]->Caption();
        txtPlayerName[i]->setText(caption == QStringLiteral("Player %1").arg(i + 1) ? QString() : caption);
        // Every write reaches the twin, also one that leaves the box's text as it was
        // (a box filled before the twin was loaded).
        txtPlayerName_Change(i);
    }
}

void frmPlayerNames::txtPlayerName_GotFocus(int Index)
{
    QLineEdit* box = txtPlayerName[Index];
    // With the whole name selected, the first key typed replaces it.
    box->setSelection(0, int(box->text().size()));
    const QString prompt = QStringLiteral("Enter Name For Player %1").arg(Index + 1);
    lblPlayerNamePrompt->setCaption(prompt);
    setWindowTitle(prompt);
    if (frmFSPlayerNames* w = twin()) {
        w->lblPlayerNamePrompt->setCaption(prompt);
        w->setWindowTitle(Index == 0 ? QStringLiteral("Enter Name for Player 1") : prompt);
    }
    // The focus the opener gave arrives once the dialog is active, on a real screen
    // after the opener has set its caption and prompt: those stand.
    if (Index == m_openedFor)
        showOpenerCaptions(Index);
    // Cleared by the first focus event, whichever box it was for, so coming back to the opener's
    // box later shows the usual prompt.
    m_openedFor = -1;
}

void frmPlayerNames::txtPlayerName_Change(int Index)
{
    if (frmFSPlayerNames* w = twin())
        w->txtPlayerName[Index]->setText(txtPlayerName[Index]->text());
}

void frmPlayerNames::cboPenaltyPoints_Click()
{
    // Indexes 0 to 10 are the amounts themselves, so index 7 gives 7 points, and index 11 gives
    // 20. Other values, including -1 for no selection, fall back to 0 and the first item.
    const int index = cboPenaltyPoints->currentIndex();
    if (index < 0 || index > 10) {
        if (index == 11) {
            Module1.gintPenaltyPoints = 20;
        } else {
            Module1.gintPenaltyPoints = 0;
            Vb::setListIndex(cboPenaltyPoints, 0);
        }
        return;
    }
    Module1.gintPenaltyPoints = static_cast<std::int16_t>(index);
}

void frmPlayerNames::setPenaltyBoxes(bool checked)
{
    // The third box too, while it is hidden.
    chkPlayer1Penalty->setChecked(checked);
    chkPlayer2Penalty->setChecked(checked);
    chkPlayer3Penalty->setChecked(checked);
}

void frmPlayerNames::Command2_Click()
{
    setPenaltyBoxes(true);
}
void frmPlayerNames::Command1_Click()
{
    setPenaltyBoxes(false);
}

void frmPlayerNames::clearNameBoxes()
{
    for (QLineEdit* box : txtPlayerName)
        box->clear();
    // An already empty box sends no textChanged when cleared, so the twin's boxes are emptied
    // directly rather than through the mirroring.
    if (frmFSPlayerNames* w = twin())
        for (QLineEdit* box : w->txtPlayerName)
            box->clear();
}

void frmPlayerNames::btnClearAll_Click()
{
    clearNameBoxes();
}

void frmPlayerNames::btnOK_Click()
{
    Module1.gblnPlayer1Penalty = chkPlayer1Penalty->isChecked();
    Module1.gblnPlayer2Penalty = chkPlayer2Penalty->isChecked();
    Module1.gblnPlayer3Penalty = chkPlayer3Penalty->isChecked();
    MainWindowForms::EnableBoards(this);

    frmMain& main = MainForm();
    frmFSMain* projector = Module1.gblnProjectorActive ? LoadedProjectorForm() : nullptr;
    const int named = Module1.gintPlayers == 3 ? 3 : 2;
    for (int i = 0; i < 3; ++i) {
        QString name;
        if (i < named) {
            const QString typed = txtPlayerName[i]->text();
            // Blank input gets a default and the rest is put in capitals with its spaces kept:
            // "anna" becomes "ANNA", and a box of spaces for the second player becomes "PLAYER 2".
            name = typed.trimmed().isEmpty() ? QStringLiteral("PLAYER %1").arg(i + 1) : typed.toUpper();
        } else {
            // The mixed case matters: Form_Load reads this caption as no name, so the box starts
            // empty if a later game has three players.
            name = QStringLiteral("Player 3");
        }
        main.lblPlayer1[i]->setCaption(name);
        if (projector)
            projector->lblPlayer[i]->setCaption(name);
    }
    // The names must be on the boards before this, since it wipes the text they are read from.
    clearNameBoxes();
    hide();
    if (QWidget* w = twin())
        w->hide();

    const int index = cboPenaltyPoints->currentIndex();
    bool numberOk = false;
    const int listed = index >= 0 ? cboPenaltyPoints->itemText(index).toInt(&numberOk) : 0;
    // The index is stored, not the number listed, so the two must agree for items up to 10. No
    // selection gives 0, and index 11 with a text that is not a number up to 10 gives 20.
    if (index >= 0 && numberOk && listed <= 10)
        Module1.gintPenaltyPoints = static_cast<std::int16_t>(index);
    else
        Module1.gintPenaltyPoints = index == 11 ? 20 : 0;

    PlayerNameCaptions captions;
    const std::array<Controls::LabelControl*, 3> scores { main.lblP1Score, main.lblP2Score, main.lblP3Score };
    for (int i = 0; i < 3; ++i) {
        // Read back from the main board, so the outputs get the names as displayed, defaults
        // included. A score label that is null gives an empty score.
        captions.names[i] = main.lblPlayer1[i]->Caption();
        captions.scores[i] = scores[i] ? scores[i]->Caption() : QString();
    }
    SendPlayerNames(captions, g_outputs ? *g_outputs : MainWindowPlayerNameOutputs());
}

void frmPlayerNames::btnCancel_Click()
{
    // The typed names are dropped; the boards' captions and the penalty flags in Module1 stay as
    // they were.
    clearNameBoxes();
    if (Module1.gblnProjectorActive)
        Popups::HideForm(frmFSPlayerNames::FormName);
    MainWindowForms::EnableBoards(this);
    hide();
}

void frmPlayerNames::closeEvent(QCloseEvent* event)
{
    // Cancel hides the dialog first, so QDialog::closeEvent finds it hidden and accepts the close
    // without calling reject(), which would run Cancel a second time.
    btnCancel_Click();
    QDialog::closeEvent(event);
}

frmPlayerNames& PlayerNamesForm()
{
    FormRegistry& forms = FormRegistry::instance();
    // Registered on the first call; later calls find the name and go straight to the registry.
    if (!forms.isRegistered(frmPlayerNames::FormName))
        forms.registerForm(frmPlayerNames::FormName, [] { return new frmPlayerNames; });
    return *forms.form<frmPlayerNames>(frmPlayerNames::FormName);
}
