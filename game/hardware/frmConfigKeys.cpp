/*
 * Lets the user edit the two answer keys in a pair of one-character boxes. The constructor builds
 * the controls and loads the keys from Module1; from then on each change of a box is checked
 * against the other one. Edits stay in the boxes until Finished stores them, so Cancel and the
 * close button leave the keys alone. The form is created through FormRegistry under FormName, and
 * the same name unloads it.
 */
#include "game/hardware/frmConfigKeys.h"

#include "game/hardware/KeyControlConfig.h"
#include "game/shell/FormControls.h"
#include "game/shell/MainWindowForms.h"
#include "game/shell/ModuleState.h"
#include "game/shell/frmMain.h"
#include "platform/core/Twips.h"
#include "platform/ui/FormRegistry.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>

// It has no Qt parent; BelongToMainWindow ties it to the main window instead. The hints ask for a
// title and a close button, without minimise or maximise.
frmConfigKeys::frmConfigKeys()
    : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
    , btnFinished(new QPushButton(QStringLiteral("Finished"), this))
    , btnKeyDefaults(new QPushButton(QStringLiteral("Restore Defaults"), this))
    , btnCancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(FormName);
    MainWindowForms::BelongToMainWindow(this);
    setWindowTitle(QStringLiteral("Configure External Keyboard Keys"));
    setFixedSize(Twips::toPixels(6240), Twips::toPixels(4560));
    const QFont bold = Controls::designFont(QStringLiteral("Arial"), 9.75, true);
    struct Text {
        const char* name;
        const char* caption;
        double l, t, w, h;
    };
    // Positions and sizes are in twips; the names become the labels' object names.
    const Text texts[] = {
        { "lblKeyControl", "Configure External Keyboard Keys", 240, 120, 5760, 330 },
        { "lblKeyControlInfo", "You may assign a letter to the following functions - (letters are not case sensitive).",
            240, 480, 5760, 480 },
        { "lblKeyPrompt0", "Correct", 240, 1140, 1800, 300 },
        { "lblKeyPrompt1", "Incorrect", 240, 1620, 1800, 300 },
        { "lblNextPlayer", "Next Player: <Ctrl><N>", 240, 2160, 5760, 300 },
        { "lblSkipQuestion", "Skip Question: <Ctrl><S>", 240, 2460, 5760, 300 },
        { "lblUndo", "Undo <Ctrl><U>", 240, 2760, 5760, 300 },
        { "lblEnterKeyPrompt", "Enter Key Advances to Next Player", 240, 3060, 5760, 300 },
    };
    for (const Text& t : texts) {
        auto* label = new Controls::LabelControl(this, QLatin1String(t.name), QLatin1String(t.caption));
        label->setFont(bold);
        label->setWordWrap(true);
        label->Move(t.l, t.t, t.w, t.h);
    }
    for (int i = 0; i < 2; ++i) {
        txtKey[i] = new QLineEdit(this);
        txtKey[i]->setObjectName(QStringLiteral("txtKey%1").arg(i));
        txtKey[i]->setMaxLength(1);
        txtKey[i]->setAlignment(Qt::AlignCenter);
        txtKey[i]->setFont(bold);
        // The boxes are 480 twips apart like their prompts, and each starts 60 above its own: 1080
        // against 1140, 1560 against 1620.
        Controls::placeTwips(txtKey[i], 2160, 1080 + i * 480, 480, 360);
        // The index is captured by value because the loop variable is gone when the signal comes.
        connect(txtKey[i], &QLineEdit::textChanged, this, [this, i] { txtKey_Change(i); });
    }
    btnFinished->setObjectName(QStringLiteral("btnFinished"));
    btnKeyDefaults->setObjectName(QStringLiteral("btnKeyDefaults"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    Controls::placeTwips(btnFinished, 240, 3720, 1800, 450);
    Controls::placeTwips(btnKeyDefaults, 2220, 3720, 1800, 450);
    Controls::placeTwips(btnCancel, 4200, 3720, 1800, 450);
    connect(btnFinished, &QPushButton::clicked, this, &frmConfigKeys::btnFinished_Click);
    connect(btnKeyDefaults, &QPushButton::clicked, this, &frmConfigKeys::btnKeyDefaults_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmConfigKeys::btnCancel_Click);
    // Form_Load
    txtKey[0]->setText(Module1.gstrKeyCorrect);
    // The boxes are already connected, so loading them runs the same check as typing; this key is
    // compared with the one just loaded.
    txtKey[1]->setText(Module1.gstrKeyIncorrect);
}

void frmConfigKeys::txtKey_Change(int Index)
{
    if (Index < 0 || Index > 1)
        return;
    // Clearing fires textChanged again, so this handler is entered a second time with an empty
    // box.
    if (KeyBoxMustEmpty(txtKey[Index]->text(), txtKey[1 - Index]->text()))
        txtKey[Index]->clear();
}

// Changes the boxes alone; Module1 keeps its keys until Finished is pressed.
void frmConfigKeys::btnKeyDefaults_Click()
{
    txtKey[0]->setText(QStringLiteral("Y"));
    txtKey[1]->setText(QStringLiteral("N"));
}

void frmConfigKeys::btnFinished_Click()
{
    // The boxes are read before the unload below. Y and N are passed along as the defaults for the
    // two keys.
    Module1.gstrKeyCorrect = KeyOrDefault(txtKey[0]->text(), QStringLiteral("Y"));
    Module1.gstrKeyIncorrect = KeyOrDefault(txtKey[1]->text(), QStringLiteral("N"));
    FormRegistry::instance().unload(FormName);
}

void frmConfigKeys::btnCancel_Click()
{
    FormRegistry::instance().unload(FormName);
}

// The boards are enabled before the focus goes back, since Qt gives no focus to a disabled widget.
void frmConfigKeys::closeEvent(QCloseEvent* event)
{
    MainWindowForms::EnableBoards(this);
    MainWindowForms::FocusMainWindow(this);
    hide();
    QWidget::closeEvent(event);
}

// May be called repeatedly, as the button below does at each click: a name already registered is
// left alone. The window itself is built when the registry runs the factory.
void RegisterConfigKeysForm()
{
    FormRegistry& forms = FormRegistry::instance();
    if (!forms.isRegistered(frmConfigKeys::FormName))
        forms.registerForm(frmConfigKeys::FormName, [] { return new frmConfigKeys; });
}

void frmMain::btnEditKeyboardCtrl_Click()
{
    RegisterConfigKeysForm();
    MainWindowForms::ShowCovering(frmConfigKeys::FormName);
}
