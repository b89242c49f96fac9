/*
 * Shows the wizard in which the operator picks a game-show system and a serial port, and turns the
 * choice into Module1 state, a stored setting and started companion programs. The constructor
 * builds the controls and ends in Form_Load, which fills Module1 before LoadInterfaceChoices sets
 * the buttons from it. OK and Cancel both set m_closing before unloading the form, so closeEvent
 * can tell a finished wizard from one closed by its frame. OK may run an event loop while it
 * waits, and m_cancelled tells it that Cancel ran in the meantime.
 */
#include "game/hardware/frmSetInterface.h"

#include "game/hardware/InterfaceTypes.h"
#include "game/presentation/frmFSMain.h"
#include "game/shell/FormControls.h"
#include "game/shell/InterfaceFile.h"
#include "game/shell/ModuleState.h"
#include "game/shell/SettingsStore.h"
#include "game/shell/ShellRoutines.h"
#include "game/shell/ShutDown.h"
#include "game/shell/frmMain.h"
#include "platform/core/Paths.h"
#include "platform/core/Processes.h"
#include "platform/core/Twips.h"
#include "platform/ui/ClickFromCode.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QGroupBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using Controls::designFont;
using Controls::placeTwips;

namespace {
// Twips, shared by the constructor and DrawBackground, so the painted headings and lines stay
// beside the controls laid over them.
constexpr int ChoiceLeft = 1365;
constexpr int PortsLeft = 10560;
constexpr int PortsTop = 4740;

// Returns a reference to one static pointer, which setLauncher writes and startCompanion reads.
// The pointer is not owned here, so the launcher must outlive its use.
Processes::Launcher*& launcherSlot()
{
    static Processes::Launcher* launcher = nullptr;
    return launcher;
}

std::function<void(int)>& waitSlot()
{
    static std::function<void(int)> wait;
    return wait;
}

// A pause that keeps the window painted and takes no input from the operator.
void pauseWithoutInput(int milliseconds)
{
    // Timers and painting go on inside this nested loop, so other code of the program can run
    // before the call returns.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
} // namespace

frmSetInterface::frmSetInterface(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(FormName);
    setWindowTitle(QStringLiteral("Interface Wizard"));
    setFixedSize(Twips::toPixels(ClientWidth), Twips::toPixels(ClientHeight));

    imgBackground = new Controls::ImageControl(this, QStringLiteral("imgBackground"));
    imgBackground->Move(0, 0, ClientWidth, ClientHeight);
    imgBackground->setPicture(DrawBackground());

    // The painted line and its button share a middle: the button spans top - 45 to top + 240, the
    // text top - 90 to top + 285, both centred on top + 97.5.
    for (const auto& choice : InterfaceTypes::Choices()) {
        auto* option = new QRadioButton(this);
        option->setObjectName(QStringLiteral("optInterfaceType_%1").arg(choice.element));
        option->setToolTip(choice.line);
        placeTwips(option, ChoiceLeft, choice.top - 45, 285, 285);
        optInterfaceType[choice.element] = option;
        // The handler runs long after this loop, so it captures a plain copy of the element
        // number.
        const int element = choice.element;
        connect(option, &QRadioButton::clicked, this, [this, element] { optInterfaceType_Click(element); });
    }
    chkBrumwick150 = new QCheckBox(this);
    chkBrumwick150->setObjectName(QStringLiteral("chkBrumwick150"));
    chkBrumwick150->setToolTip(InterfaceTypes::Brumwick150Line());
    placeTwips(chkBrumwick150, ChoiceLeft, InterfaceTypes::Brumwick150Top - 45, 285, 285);
    connect(chkBrumwick150, &QCheckBox::clicked, this, &frmSetInterface::chkBrumwick150_Click);

    // Radio buttons exclude each other within one parent. With the ports inside this box, picking
    // a port does not clear the chosen system.
    fraPorts = new QGroupBox(this);
    fraPorts->setObjectName(QStringLiteral("fraPorts"));
    fraPorts->setStyleSheet(QStringLiteral("QGroupBox { border: 0; background: transparent; }"));
    placeTwips(fraPorts, PortsLeft, PortsTop, 2400, 5520);
    // Index i stands for Com i + 1. The last row starts at 60 + 15 * 340 = 5160 twips and ends at
    // 5445, just inside the box's 5520.
    for (int i = 0; i < 16; ++i) {
        optComPort[i] = new QRadioButton(fraPorts);
        optComPort[i]->setObjectName(QStringLiteral("optComPort_%1").arg(i));
        placeTwips(optComPort[i], 120, 60 + i * 340, 285, 285);
        lblComPort[i] = new Controls::LabelControl(
            fraPorts, QStringLiteral("lblComPort_%1").arg(i), QStringLiteral("Com %1").arg(i + 1));
        lblComPort[i]->setTransparent(true);
        lblComPort[i]->setForeColor(0xFFFFFF);
        lblComPort[i]->setFont(designFont(QStringLiteral("Arial"), 10, true));
        lblComPort[i]->Move(480, 60 + i * 340, 1500, 300);
    }

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnOK->setFont(designFont(QStringLiteral("Arial"), 11, true));
    placeTwips(btnOK, 10560, 10380, 1800, 480);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setFont(designFont(QStringLiteral("Arial"), 11, true));
    placeTwips(btnCancel, 12600, 10380, 1800, 480);
    connect(btnOK, &QPushButton::clicked, this, &frmSetInterface::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmSetInterface::btnCancel_Click);

    // Must stay last, because loading sets and disables the controls created above.
    Form_Load();
}

QPixmap frmSetInterface::DrawBackground()
{
    // The client area at 15 twips a pixel: 15240 / 15 = 1016 and 11010 / 15 = 734.
    QPixmap picture(1016, 734);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, picture.height());
    sky.setColorAt(0, QColor(0x0B, 0x1E, 0x5B));
    sky.setColorAt(1, QColor(0x1F, 0x4F, 0xB0));
    p.fillRect(picture.rect(), sky);
    auto px = [](int twips) { return Twips::toPixels(twips); };
    p.setPen(QColor(0xFF, 0xD2, 0x3C));
    p.setFont(designFont(QStringLiteral("Arial"), 30, true));
    p.drawText(QRect(0, 40, picture.width(), 70), Qt::AlignCenter, QStringLiteral("Interface Wizard"));
    p.setPen(Qt::white);
    p.setFont(designFont(QStringLiteral("Arial"), 12));
    p.drawText(QRect(0, 120, picture.width(), 60), Qt::AlignCenter,
        QStringLiteral("Choose the game-show system connected to this computer,\nthen the serial port it uses."));
    p.setPen(QColor(0xFF, 0xD2, 0x3C));
    p.setFont(designFont(QStringLiteral("Arial"), 14, true));
    p.drawText(QPoint(px(ChoiceLeft), px(4800)), QStringLiteral("Game-show system"));
    p.drawText(QPoint(px(PortsLeft), px(4560)), QStringLiteral("Serial port"));
    p.setPen(Qt::white);
    p.setFont(designFont(QStringLiteral("Arial"), 11, true));
    auto line = [&](int top, const QString& text) {
        p.drawText(QRect(px(ChoiceLeft + 420), px(top - 90), 560, px(375)), Qt::AlignVCenter, text);
    };
    for (const auto& choice : InterfaceTypes::Choices())
        line(choice.top, choice.line);
    line(InterfaceTypes::Brumwick150Top, InterfaceTypes::Brumwick150Line());
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.drawLine(px(PortsLeft - 300), px(4500), px(PortsLeft - 300), px(10200));
    return picture;
}

void frmSetInterface::Form_Load()
{
    // (The named mutex the original created here was tested by nothing and is not made.)
    ReadInterfaceFile();
    // The choices are loaded after both reads because LoadInterfaceChoices looks at Module1 only.
    SettingsStore::loadKey(QStringLiteral("SerialComm"));
    LoadInterfaceChoices();
}

void frmSetInterface::LoadInterfaceChoices()
{
    // A port below 1 becomes Com 1. One above 16 has no button, so none is selected here and
    // btnOK_Click keeps the number unless the operator picks a port.
    if (Module1.gintComPort < 1)
        Module1.gintComPort = 1;
    if (Module1.gintComPort <= 16)
        Vb::setOptionValue(optComPort[Module1.gintComPort - 1], true);

    // Element 2 is left out because it is the choice the Brumwick-150 box goes with, so it stays
    // available either way.
    static const int ruledByBox[] = { 0, 1, 3, 4, 5, 6, 7, 8, 9 };
    if (Module1.gblnBrumwick150) {
        Vb::setCheckValue(chkBrumwick150, Vb::vbChecked);
        for (int e : ruledByBox)
            optInterfaceType[e]->setEnabled(false);
    } else {
        Vb::setCheckValue(chkBrumwick150, Vb::vbUnchecked);
        for (int e : ruledByBox)
            optInterfaceType[e]->setEnabled(true);
    }

    // A type that matches no element leaves the system buttons as they are.
    if (const auto element = InterfaceTypes::ElementForType(Module1.gintSerialComm)) {
        Vb::setOptionValue(optInterfaceType[*element], true);
        const int type = Module1.gintSerialComm;
        if (type == Brumwick110 || type == PelloryQLMB || type == NoSystem)
            DisablePortChoices();
    }
    // Set last, from the box itself, so it has the final word on element 4 after the steps above.
    optInterfaceType[4]->setEnabled(!chkBrumwick150->isChecked());
}

void frmSetInterface::optInterfaceType_Click(int Index)
{
    if (InterfaceTypes::ChoiceForElement(Index).usesPort)
        EnablePortChoices();
    else
        DisablePortChoices();
}

// Checking the box forces element 2 and sets its type at once, the same type btnOK_Click derives
// from that element. Clearing it only makes the other choices available again: element 2 stays
// selected until the operator picks another.
void frmSetInterface::chkBrumwick150_Click()
{
    if (chkBrumwick150->isChecked()) {
        optInterfaceType[0]->setEnabled(false);
        optInterfaceType[1]->setEnabled(false);
        Vb::setOptionValue(optInterfaceType[2], true);
        Module1.gintSerialComm = ExternalController;
        for (int e = 3; e <= 8; ++e)
            optInterfaceType[e]->setEnabled(false);
    } else {
        for (int e : { 0, 1, 3, 4, 5, 6, 7, 8 })
            optInterfaceType[e]->setEnabled(true);
    }
}

// Disabling does not uncheck a port: with Com 3 selected and the ports disabled, btnOK_Click still
// stores 3.
void frmSetInterface::setPortChoicesEnabled(bool enabled)
{
    for (int i = 0; i < 16; ++i) {
        lblComPort[i]->setEnabled(enabled);
        optComPort[i]->setEnabled(enabled);
    }
}

void frmSetInterface::EnablePortChoices()
{
    setPortChoicesEnabled(true);
}
void frmSetInterface::DisablePortChoices()
{
    setPortChoicesEnabled(false);
}

// Starts the first candidate that is an executable file, for example "Tappenly" before
// "Tappenly.exe". When neither is found it returns without a message, and the caller is not told.
void frmSetInterface::startCompanion(const QString& folder, const QString& name)
{
    // The program file by its name, with or without ".exe", in any letter case.
    for (const QString& candidate : { name, name + QStringLiteral(".exe") }) {
        const QFileInfo file(Paths::resolve(folder + QLatin1Char('/') + candidate));
        if (file.isFile() && file.isExecutable()) {
            Processes::SystemLauncher system;
            // A launcher set through setLauncher takes precedence; the local one lives just long
            // enough for this call.
            Processes::Launcher* launcher = launcherSlot() ? launcherSlot() : &system;
            launcher->start(file.absoluteFilePath(), {}, QString());
            return;
        }
    }
}

// Works in a fixed order: the type is derived and saved, the assistant runs if needed, the port is
// taken, the companions are started, and then the windows change over.
void frmSetInterface::btnOK_Click()
{
    Module1.gblnBrumwick150 = chkBrumwick150->isChecked();
    // Elements 2 and 8 give the same type, as do 6 and 7, so the type alone cannot tell which of
    // the two was picked. With no button selected, the earlier type stays.
    auto chosen = [this](int e) { return optInterfaceType[e]->isChecked(); };
    if (chosen(0))
        Module1.gintSerialComm = Serial232;
    else if (chosen(1))
        Module1.gintSerialComm = Serial485;
    else if (chosen(2) || chosen(8))
        Module1.gintSerialComm = ExternalController;
    else if (chosen(3))
        Module1.gintSerialComm = DotMatrixDisplays;
    else if (chosen(4)) {
        Module1.gintSerialComm = LCDDisplays;
        Module1.gblnLCDDisplays = true;
    } else if (chosen(5))
        Module1.gintSerialComm = Brumwick110;
    else if (chosen(6) || chosen(7))
        Module1.gintSerialComm = NoSystem;
    else if (chosen(9))
        Module1.gintSerialComm = PelloryQLMB;
    // Saved before the pause below, so closing the window during that pause comes after the save.
    SettingsStore::saveKey(QStringLiteral("SerialComm"));

    const bool wireless = InterfaceTypes::IsWirelessKeyType(Module1.gintSerialComm);
    if (wireless) {
        // An empty value or "0", blanks around it ignored, means the assistant step has not been
        // done yet.
        const QString assistant = GetRegistryValue(HKEY_CURRENT_USER, PavoranKey, QStringLiteral("fxah2")).toText();
        if (assistant.trimmed().isEmpty() || assistant.trimmed() == QStringLiteral("0")) {
            MsgBox(QStringLiteral("Finalizing Installation Files. This will take a moment...") + vbCrLf
                    + QStringLiteral("Please Click OK To Continue."),
                vbOKOnly, QString(), this);
            startCompanion(Paths::programDir(), QStringLiteral("KorvaneAssistant"));
            // Marked before the pause, so the step is not repeated on a later OK even if the
            // window is closed while waiting.
            SetRegistryValue(HKEY_CURRENT_USER, PavoranKey, QStringLiteral("fxah2"), std::int32_t(1));
            // The assistant gets its moment; the window stays painted and takes no input.
            // Its frame can still be closed meanwhile, which is Cancel: the program is
            // ending then, and nothing more of OK may run.
            const QPointer<frmSetInterface> self(this);
            if (waitSlot())
                waitSlot()(10000);
            else
                pauseWithoutInput(10000);
            // The form may have been destroyed during the wait, so the pointer is tested before
            // m_cancelled is read through it.
            if (!self || self->m_cancelled)
                return;
        }
    }

    // Index 4 gives Com 5. This must come before the registry write below, which passes the port
    // on.
    for (int i = 0; i < 16; ++i)
        if (optComPort[i]->isChecked()) {
            Module1.gintComPort = static_cast<std::int16_t>(i + 1);
            break;
        }

    const QString duzored = QStringLiteral("Software\\Duzored");
    if (wireless) {
        // Started only when no process of that name is running, so a repeated OK does not add a
        // second one.
        if (IsProcessRunning(QStringLiteral("Tappenly.exe")) == 0)
            startCompanion(GetWindowsFolder(), QStringLiteral("Tappenly"));
        SetRegistryValue(HKEY_CURRENT_USER, duzored, QStringLiteral("0"), std::int32_t(1));
    }
    if (Module1.gintSerialComm == PelloryQLMB) {
        // Written before Quenfoil is started, so the port is already in the registry when that
        // program comes up.
        SetRegistryValue(HKEY_CURRENT_USER, duzored, QStringLiteral("QNV_ComPort"), std::int32_t(Module1.gintComPort));
        if (IsProcessRunning(QStringLiteral("Quenfoil.exe")) == 0)
            startCompanion(GetWindowsFolder(), QStringLiteral("Quenfoil"));
    }

    setCursor(Qt::WaitCursor);
    SettingsStore::loadKey(QStringLiteral("FullScreenGameBoard"));
    if (Module1.gblnProjectorActive)
        ProjectorForm().PlaceAndShow();
    unsetCursor();

    // Set before the unload, or closeEvent would take it for a closed frame and run Cancel, which
    // ends the program.
    m_closing = true;
    // The main window is shown first because Qt by default quits when the last visible window
    // closes.
    MainForm().Show();
    FormRegistry::instance().unload(FormName);
}

// Also reached from closeEvent. The saved display mode is put back only if it was changed, and
// before the process ends.
void frmSetInterface::btnCancel_Click()
{
    // Set first, so a btnOK_Click still waiting further up the call stack stops when its pause
    // returns.
    m_cancelled = true;
    if (Module1.gblnResolutionChanged) {
        SetScreenResolution(Module1.gintSavedScreenWidth, Module1.gintSavedScreenHeight);
        SetDisplayFrequency(Module1.gintSavedDisplayFrequency);
    }
    m_closing = true;
    FormRegistry::instance().unload(FormName);
    ShutDown::EndThisProcess();
}

void frmSetInterface::closeEvent(QCloseEvent* event)
{
    // Closing the wizard by its frame is its Cancel: without a choice there is no show.
    if (!m_closing) {
        // btnCancel_Click unloads the form, which can bring another close event; with the flag
        // set, that one goes straight to the base class.
        m_closing = true;
        QWidget::closeEvent(event);
        btnCancel_Click();
        return;
    }
    QWidget::closeEvent(event);
}

// Applies to the whole process, not one window, and holds until replaced; nullptr brings back the
// system launcher.
void frmSetInterface::setLauncher(Processes::Launcher* launcher)
{
    launcherSlot() = launcher;
}

// The function receives the pause in milliseconds, 10000 from btnOK_Click, and should return when
// the wait is over.
void frmSetInterface::setAssistantWait(std::function<void(int)> wait)
{
    waitSlot() = std::move(wait);
}
