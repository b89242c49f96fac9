/*
 * Asks whether the editor is to open on the loaded set or on a new one. Both buttons lead to
 * openEditor, which stores the answer in Module1.gblnEditCurrentSet, hides this window and brings
 * up the editor with the boards disabled. When the user closes the window instead,
 * Form_QueryUnload enables the boards again.
 */
#include "game/gamesets/frmEditChoice.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "game/gamesets/frmEditor.h"
#include "game/shell/MainWindowForms.h"
#include "game/shell/ModuleState.h"
#include "platform/core/Twips.h"
#include "platform/ui/FormRegistry.h"

frmEditChoice::frmEditChoice(QWidget* parent)
    : QWidget(parent, Qt::Dialog)
{
    setObjectName(FormName);
    MainWindowForms::BelongToMainWindow(this);
    setWindowTitle(QStringLiteral("Quadrivo"));
    setFont(QFont(QStringLiteral("Arial"), 10));
    setFixedSize(Twips::toPixels(4680), Twips::toPixels(1710));
    lblPrompt = new QLabel(QStringLiteral("Edit Current Set or Create New Set?"), this);
    lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    lblPrompt->setGeometry(Twips::toPixels(240, 180, 4200, 360));
    lblPrompt->setAlignment(Qt::AlignHCenter);
    btnCurrent = new QPushButton(QStringLiteral("Current"), this);
    btnCurrent->setObjectName(QStringLiteral("btnCurrent"));
    btnCurrent->setGeometry(Twips::toPixels(480, 780, 1680, 480));
    New = new QPushButton(QStringLiteral("New"), this);
    New->setObjectName(QStringLiteral("New"));
    New->setGeometry(Twips::toPixels(2520, 780, 1680, 480));
    connect(btnCurrent, &QPushButton::clicked, this, &frmEditChoice::btnCurrent_Click);
    connect(New, &QPushButton::clicked, this, &frmEditChoice::New_Click);
    Form_Load();
}

frmEditChoice* frmEditChoice::form()
{
    FormRegistry& registry = FormRegistry::instance();
    if (!registry.isRegistered(FormName))
        registry.registerForm(FormName, [] { return new frmEditChoice; });
    return registry.form<frmEditChoice>(FormName);
}

void frmEditChoice::Form_Load()
{
    QWidget* main = FormRegistry::instance().loaded(QStringLiteral("frmMain"));
    if (!main)
        return;
    const QRect frame = main->frameGeometry();
    // Centred across the main window and a fixed distance below its top: with a frame from 100
    // that is 1000 wide and an own width of 312, left becomes 100 + 500 - 156 = 444.
    move(frame.left() + frame.width() / 2 - frameGeometry().width() / 2, frame.top() + Twips::toPixels(1000));
}

void frmEditChoice::openEditor(bool currentSet)
{
    // Stored before frmEditor::form(), which may construct the editor and so run its Form_Load.
    Module1.gblnEditCurrentSet = currentSet;
    hide();
    frmEditor* editor = frmEditor::form();
    editor->show();
    MainWindowForms::DisableBoards(editor);
    MainWindowForms::Activate(editor);
}

void frmEditChoice::btnCurrent_Click()
{
    openEditor(true);
}
void frmEditChoice::New_Click()
{
    openEditor(false);
}

bool frmEditChoice::Form_QueryUnload(int unloadMode)
{
    if (unloadMode == 0)
        MainWindowForms::EnableBoards(this);
    return false;
}

void frmEditChoice::closeEvent(QCloseEvent* event)
{
    // Only a close that comes from the window system is spontaneous. A close() call from code
    // leaves the boards as they are.
    if (event->spontaneous())
        Form_QueryUnload(0);
    event->accept();
}
