#include "game/dialogs/frmPlayerNames.h"

#include "game/engine/GameOptions.h"
#include "game/presentation/frmFSMain.h"
#include "game/shell/FormControls.h"
#include "game/shell/MainWindowForms.h"
#include "game/shell/ModuleState.h"
#include "game/shell/frmMain.h"
#include "platform/ui/ClickFromCode.h"
#include "platform/ui/FormRegistry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using Controls::designFont;
using Controls::LabelControl;
using Controls::placeTwips;

frmPlayerNames::frmPlayerNames(QWidget* parent) : QDialog(parent)
{
    setObjectName(FormName);
    setWindowTitle(QStringLiteral("Enter Player Names"));
    setModal(false);
    setFixedSize(480, 330);
    setFont(designFont(QStringLiteral("Arial"), 9));

    lblPlayerNamePrompt = new LabelControl(this, QStringLiteral("lblPlayerNamePrompt"), QStringLiteral("Enter Player Name"));
    lblPlayerNamePrompt->setTransparent(true);
    lblPlayerNamePrompt->setFont(designFont(QStringLiteral("Arial"), 12, true));
    lblPlayerNamePrompt->Move(240, 150, 6600, 360);
    std::array<QCheckBox**, 3> penalties { &chkPlayer1Penalty, &chkPlayer2Penalty, &chkPlayer3Penalty };
    for (int i = 0; i < 3; ++i) {
        const double top = 720 + i * 540;
        lblPlayerPrompt[i] = new LabelControl(this, QStringLiteral("lblPlayer%1Prompt").arg(i + 1),
            QStringLiteral("Player %1").arg(i + 1));
        lblPlayerPrompt[i]->setTransparent(true);
        lblPlayerPrompt[i]->Move(240, top + 45, 1200, 300);
        txtPlayerName[i] = new QLineEdit(this);
        txtPlayerName[i]->setObjectName(QStringLiteral("txtPlayerName_%1").arg(i));
        placeTwips(txtPlayerName[i], 1440, top, 4200, 390);
        *penalties[i] = new QCheckBox(this);
        (*penalties[i])->setObjectName(QStringLiteral("chkPlayer%1Penalty").arg(i + 1));
        placeTwips(*penalties[i], 5820, top + 45, 300, 300);
    }
    auto* penaltyLabel = new LabelControl(this, QStringLiteral("lblPenaltyPoints"),
        QStringLiteral("Buzzer Press Penalty Amount"));
    penaltyLabel->setTransparent(true);
    penaltyLabel->Move(240, 2490, 3000, 300);
    cboPenaltyPoints = new QComboBox(this);
    cboPenaltyPoints->setObjectName(QStringLiteral("cboPenaltyPoints"));
    placeTwips(cboPenaltyPoints, 3300, 2430, 1200, 360);
    connect(cboPenaltyPoints, &QComboBox::activated, this, &frmPlayerNames::cboPenaltyPoints_Click);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    placeTwips(btnOK, 3600, 3960, 1440, 450);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    placeTwips(btnCancel, 5220, 3960, 1440, 450);
    connect(btnOK, &QPushButton::clicked, this, &frmPlayerNames::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmPlayerNames::btnCancel_Click);
    Form_Load();
}

void frmPlayerNames::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Load();
}

void frmPlayerNames::Form_Load()
{
    chkPlayer1Penalty->setChecked(Module1.gblnPlayer1Penalty);
    chkPlayer2Penalty->setChecked(Module1.gblnPlayer2Penalty);
    chkPlayer3Penalty->setChecked(Module1.gblnPlayer3Penalty);
    const bool three = Module1.gintPlayers == 3;
    txtPlayerName[2]->setVisible(three);
    lblPlayerPrompt[2]->setVisible(three);
    frmMain* main = LoadedMainForm();
    if (!main)
        return;
    for (int i = 0; i < (three ? 3 : 2); ++i) {
        const QString caption = main->lblPlayer1[i]->Caption();
        txtPlayerName[i]->setText(caption == QStringLiteral("Player %1").arg(i + 1) ? QString() : caption);
    }
}

void frmPlayerNames::cboPenaltyPoints_Click()
{
    const int index = cboPenaltyPoints->currentIndex();
    if (index < 0 || index > 10) {
        if (index == 11) {
            Module1.gintPenaltyPoints = 20;
        } else {
            Module1.gintPenaltyPoints = 0;
            cboPenaltyPoints->setCurrentIndex(0);
        }
        return;
    }
    Module1.gintPenaltyPoints = static_cast<std::int16_t>(index);
}

void frmPlayerNames::hideTwinAndEnableBoards()
{
    if (Module1.gblnProjectorActive)
        if (QWidget* twin = FormRegistry::instance().loaded(QStringLiteral("frmFSPlayerNames")))
            twin->hide();
    hide();
    MainWindowForms::EnableBoards();
}

void frmPlayerNames::btnOK_Click()
{
    Module1.gblnPlayer1Penalty = chkPlayer1Penalty->isChecked();
    Module1.gblnPlayer2Penalty = chkPlayer2Penalty->isChecked();
    Module1.gblnPlayer3Penalty = chkPlayer3Penalty->isChecked();
    frmMain& main = MainForm();
    const int named = Module1.gintPlayers == 3 ? 3 : 2;
    for (int i = 0; i < 3; ++i) {
        QString name;
        if (i < named) {
            const QString typed = txtPlayerName[i]->text();
            name = typed.trimmed().isEmpty() ? QStringLiteral("PLAYER %1").arg(i + 1) : typed.toUpper();
        } else {
            name = QStringLiteral("Player 3");
        }
        main.lblPlayer1[i]->setCaption(name);
        if (Module1.gblnProjectorActive)
            ProjectorForm().lblPlayer[i]->setCaption(name);
    }
    for (QLineEdit* box : txtPlayerName)
        box->clear();
    const int index = cboPenaltyPoints->currentIndex();
    const int amount = GameOptions::PenaltyValue(index);
    Module1.gintPenaltyPoints = static_cast<std::int16_t>(amount < 0 ? 0 : amount);
    hideTwinAndEnableBoards();
}

void frmPlayerNames::btnCancel_Click()
{
    for (QLineEdit* box : txtPlayerName)
        box->clear();
    hideTwinAndEnableBoards();
}

void frmPlayerNames::closeEvent(QCloseEvent* event)
{
    btnCancel_Click();
    QDialog::closeEvent(event);
}

frmPlayerNames& PlayerNamesForm()
{
    FormRegistry& forms = FormRegistry::instance();
    if (!forms.isRegistered(frmPlayerNames::FormName))
        forms.registerForm(frmPlayerNames::FormName, [] { return new frmPlayerNames; });
    return *forms.form<frmPlayerNames>(frmPlayerNames::FormName);
}
