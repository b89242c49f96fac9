/*
 * Fills the options dialog from the module state and hands what its controls hold to ApplyOptions.
 * Construction builds the controls, connects the handlers and fills them; each showing fills them
 * again, so choices that were not applied do not come back. Colours, fonts and samples are edited
 * in m_styles, a working copy of the screen styles that choices() passes on with the controls'
 * values. Handlers report a change through MarkOptionsChanged, which enables Apply once the static
 * s_loaded is set; Form_Load turns Apply off again after its fill.
 */
#include "game/dialogs/frmOptions.h"

#include "game/dialogs/DisplaySettingsProgram.h"
#include "game/dialogs/ScreenTextStyles.h"
#include "game/dialogs/VolumeSliderControl.h"
#include "game/hardware/HardwareRoutines.h"
#include "game/shell/FormControls.h"
#include "game/shell/InterfaceType.h"
#include "game/shell/MainWindowForms.h"
#include "game/shell/ModuleState.h"
#include "game/shell/ShellRoutines.h"
#include "game/shell/frmMain.h"
#include "platform/core/Paths.h"
#include "platform/core/Processes.h"
#include "platform/ui/ClickFromCode.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/VbTimer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <algorithm>
#include <cmath>
#include <vector>

using Vb::setCheckValue;
using Vb::setListIndex;
using Vb::setOptionValue;
using Vb::vbChecked;
using Vb::vbUnchecked;

// Shared by all instances and left true when a window is destroyed. It is false just until the
// first fill ends (or after resetForTests), so the change signals of that fill count for nothing.
bool frmOptions::s_loaded = false;

namespace {
OptionsDevices* g_devices = nullptr;
Processes::Launcher* g_launcher = nullptr;

// Resolved at each Apply, so a replacement installed by useDevices is in force from the next one,
// even for a dialog that already exists.
OptionsDevices& devices()
{
    return g_devices ? *g_devices : MainWindowOptionsDevices();
}

// Returns -1 when no option is checked, which can happen because selectIndex clears the group for
// a value outside it. choices() passes the -1 on as it is.
template <std::size_t N> int selectedIndex(const std::array<QRadioButton*, N>& options)
{
    for (std::size_t i = 0; i < N; ++i)
        if (options[i]->isChecked())
            return int(i);
    return -1;
}

template <std::size_t N> void selectIndex(const std::array<QRadioButton*, N>& options, int index)
{
    // A value outside the array selects nothing, not even an earlier showing's unapplied
    // choice (Apply would take that as the value); the dialog still opens.
    if (index >= 0 && index < int(N)) {
        setOptionValue(options[index], true);
        return;
    }
    for (QRadioButton* option : options)
        setOptionValue(option, false);
}

void enableAll(std::initializer_list<QWidget*> widgets, bool enabled)
{
    for (QWidget* w : widgets)
        w->setEnabled(enabled);
}
} // namespace

frmOptions::frmOptions(QWidget* parent)
    : QWidget(parent)
{
    // The order matters: connectHandlers dereferences the controls that build creates, and
    // Form_Load writes to them with the handlers already connected, so a fill can set the handlers
    // off.
    build();
    connectHandlers();
    Form_Load();
}

void frmOptions::useDevices(OptionsDevices* devices)
{
    g_devices = devices;
}
void frmOptions::useLauncher(Processes::Launcher* launcher)
{
    g_launcher = launcher;
}
void frmOptions::resetForTests()
{
    s_loaded = false;
}

void frmOptions::connectHandlers()
{
    connect(btnOK, &QPushButton::clicked, this, &frmOptions::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmOptions::btnCancel_Click);
    connect(btnApply, &QPushButton::clicked, this, &frmOptions::btnApply_Click);
    connect(btnRoutingDefaults, &QPushButton::clicked, this, &frmOptions::btnRoutingDefaults_Click);
    connect(btnBGMusic, &QPushButton::clicked, this, &frmOptions::btnBGMusic_Click);
    connect(btnToggleExtDesktop, &QPushButton::clicked, this, &frmOptions::btnToggleExtDesktop_Click);
    connect(tmrExtendDesktop, &VbTimer::Timer, this, &frmOptions::tmrExtendDesktop_Timer);
    connect(chkBrumwick150, &QCheckBox::clicked, this, &frmOptions::chkBrumwick150_Click);
    connect(chkNuvoSupport, &QCheckBox::clicked, this, &frmOptions::chkNuvoSupport_Click);
    // valueChanged is also sent when code sets the value, so LoadOptions runs this handler too
    // whenever its setValue moves the bar.
    connect(sbUD, &QScrollBar::valueChanged, this, &frmOptions::sbUD_Change);

    auto mark = [this] { MarkOptionsChanged(); };
    // "Pellory QLMB" has no handler: choosing it alone leaves Apply as it was.
    std::vector<QAbstractButton*> marking { optSerial232, optExternalControllerA, optSerial485, optExternalControllerD,
        optLCDDisplays, optBrumwick110, optNoSystem, chkMics, chkFullScreenGameBoard };
    for (auto* o : optComPort)
        marking.push_back(o);
    for (auto* o : optLedEffects)
        marking.push_back(o);
    for (auto* o : optBackgroundMusic)
        marking.push_back(o);
    for (auto* o : optLCDResolutions)
        marking.push_back(o);
    for (const auto& array : optDMDComPort)
        for (auto* o : array)
            marking.push_back(o);
    for (QAbstractButton* b : marking)
        connect(b, &QAbstractButton::clicked, this, mark);
    // Qt sends activated when the user picks an entry, even the one already shown, and not for a
    // plain change of the current index.
    for (QComboBox* list : cboRouting)
        connect(list, &QComboBox::activated, this, mark);
    connect(cboQPXPictureTmr, &QComboBox::activated, this, mark);
    // actionTriggered reports the user's steps and drags; setValue in LoadOptions does not send
    // it.
    connect(sldLedSpeed, &QSlider::actionTriggered, this, mark);

    // The handlers take players 1 to 3 while the arrays count from 0, so btnFont[2] calls
    // FontClick(3). The number is captured by value, because the loop variable is gone when a
    // click arrives.
    for (int p = 1; p <= 3; ++p) {
        connect(btnForeground[p - 1], &QPushButton::clicked, this, [this, p] { ForegroundClick(p); });
        connect(btnBackground[p - 1], &QPushButton::clicked, this, [this, p] { BackgroundClick(p); });
        connect(btnFont[p - 1], &QPushButton::clicked, this, [this, p] { FontClick(p); });
        connect(btnDefaults[p - 1], &QPushButton::clicked, this, [this, p] { DefaultsClick(p); });
    }
}

void frmOptions::Form_Load()
{
    // Filling can enable Apply through the change handlers, so the button is turned off after
    // LoadOptions and not before it.
    LoadOptions();
    btnApply->setEnabled(false);
    s_loaded = true;
}

void frmOptions::Form_Activate()
{
    Form_Load();
}

void frmOptions::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A spontaneous show event comes from the window system, for instance when a minimised window
    // is restored. Filling then would throw away choices the user has not applied yet.
    if (!event->spontaneous())
        Form_Activate();
}

void frmOptions::MarkOptionsChanged()
{
    if (s_loaded)
        btnApply->setEnabled(true);
}

// The order has no meaning; fillInterfaceLock walks the whole array to enable, lock or clear the
// options together.
std::array<QRadioButton*, 8> frmOptions::interfaceOptions() const
{
    return { optSerial232, optExternalControllerA, optSerial485, optExternalControllerD, optLCDDisplays, optBrumwick110,
        optNoSystem, optQLMB };
}

// The reverse of the table in choices(): a type added to one must be added to the other, or it
// would be shown but not read back, or the other way round.
QRadioButton* frmOptions::interfaceOption(int type) const
{
    switch (type) {
    case Serial232:
        return optSerial232;
    case ExternalController:
        return optExternalControllerA;
    case Serial485:
        return optSerial485;
    case DotMatrixDisplays:
        return optExternalControllerD;
    case LCDDisplays:
        return optLCDDisplays;
    case Brumwick110:
        return optBrumwick110;
    case PelloryQLMB:
        return optQLMB;
    case NoSystem:
        return optNoSystem;
    default:
        return nullptr;
    }
}

void frmOptions::fillInterfaceLock()
{
    // Every showing starts from the unlocked box: a lock, a tick or a disabled option left
    // by an earlier showing (a Brumwick-150 tick that was cancelled, the wireless
    // transceiver's lock) must not outlive the mode that set it.
    const ModuleState& m = Module1;
    chkBrumwick150->setEnabled(true);
    for (QRadioButton* option : interfaceOptions())
        option->setEnabled(true);
    if (m.gblnBrumwick150) {
        setCheckValue(chkBrumwick150, vbChecked);
        // This is the starting choice under the lock. If gintSerialComm names a type with an
        // option, the selection further down replaces it: with LCDDisplays, that option is enabled
        // again and selected.
        setOptionValue(optExternalControllerA, true);
        enableAll({ optSerial232, optSerial485, optLCDDisplays, optExternalControllerD }, false);
    } else {
        setCheckValue(chkBrumwick150, vbUnchecked);
        if (m.gintSerialComm == RFTransceiver) {
            // The wireless transceiver was found at start-up; its type is not chosen here.
            chkBrumwick150->setEnabled(false);
            for (QRadioButton* option : interfaceOptions())
                option->setEnabled(false);
        }
    }

    if (QRadioButton* selected = interfaceOption(m.gintSerialComm)) {
        selected->setEnabled(true); // LCD Displays under the Brumwick-150 lock
        setOptionValue(selected, true);
    } else {
        // No option stands for this type: a stale one would be applied as the type.
        for (QRadioButton* option : interfaceOptions())
            setOptionValue(option, false);
    }
}

void frmOptions::LoadOptions()
{
    ModuleState& m = Module1;
    // Routing counts buzzers from 1 and the lists from 0, and entry 0 of a list reads 1. With
    // gintRouting[3] at 7, cboRouting[2] gets index 6 and shows 7.
    for (int r = 1; r <= 20; ++r)
        setListIndex(cboRouting[r - 1], m.gintRouting[r] - 1);

    // The label shows where the screens stand, also beyond the scroll bar's range; the
    // bar's change handler would write the clamped value over it, so it comes last.
    const int top = PlayerScreensTop();
    // With the screens at 6500 and a range up to 6000, the bar stops at 6000 and its handler
    // writes 6000; the next line then puts 6500 in the label.
    sbUD->setValue(std::clamp(top, sbUD->minimum(), sbUD->maximum()));
    lblUD->setCaption(QString::number(top));

    // The correction goes into the module state itself, not just the dialog. Port 3 selects
    // element 2; a port above 16 has no element and leaves the group without a choice.
    if (m.gintComPort < 1)
        m.gintComPort = 1;
    selectIndex(optComPort, m.gintComPort - 1);
    selectIndex(optLedEffects, m.gintLedEffects);
    // QSlider keeps the value within its range of 1 to 10, so a stored 0 shows as 1.
    sldLedSpeed->setValue(m.gintLedSpeed);

    fillInterfaceLock();

    setCheckValue(chkMics, m.gblnMicsOnWithBuzzer ? vbChecked : vbUnchecked);
    if (m.gblnNuvoSupport)
        setCheckValue(chkNuvoSupport, vbChecked);

    for (VolumeSliderControl* slider : volumeSliders)
        slider->setUp();

    // A mode without an option falls back to 0, the first option, in the module state as well, so
    // opening the dialog is enough to correct it.
    if (m.gintBackgroundMusic < 0 || m.gintBackgroundMusic > 2)
        m.gintBackgroundMusic = 0;
    selectIndex(optBackgroundMusic, m.gintBackgroundMusic);
    // A stored file that no longer exists is forgotten here, at the showing and without Apply:
    // both the label and the global are emptied.
    const QString music = m.gstrBgMusicFileName.trimmed();
    if (!music.isEmpty() && FileExists(music)) {
        lblBackgroundMusic->setCaption(GetFileNameOfPath(music));
    } else {
        lblBackgroundMusic->setCaption(QString());
        m.gstrBgMusicFileName.clear();
    }

    // These arrays start at "Com 0", so the stored port is the element itself, with no 1 taken off
    // as for optComPort.
    selectIndex(optDMDComPort[0], m.gintDMD1ComPort);
    selectIndex(optDMDComPort[1], m.gintDMD2ComPort);
    selectIndex(optDMDComPort[2], m.gintDMD3ComPort);

    for (int p = 1; p <= 3; ++p) {
        ScreenText& style = m.gudtScreenText[p - 1];
        // Works on the module's own entry, so the table is corrected before it is copied. The copy
        // in m_styles then takes the edits until the next Apply.
        ScreenTextStyles::CorrectForFill(style);
        m_styles[p - 1] = style;
        showSample(p);
    }

    // Stored from 1 to 3, with the elements one lower: 2 selects element 1, "800x600".
    if (m.gintLCDResolutions < 1 || m.gintLCDResolutions > 3)
        m.gintLCDResolutions = 1;
    selectIndex(optLCDResolutions, m.gintLCDResolutions - 1);
    // Kept apart from the option buttons, so that Apply gets the resolution found at this fill
    // beside the one now chosen.
    m_loadedLCDResolution = m.gintLCDResolutions;

    setCheckValue(chkFullScreenGameBoard, m.gblnFullScreenGameBoard ? vbChecked : vbUnchecked);
    // The list starts at 5 seconds, so 8 seconds is index 3. The 5 here must follow the first
    // entry that buildControlsTab adds.
    setListIndex(cboQPXPictureTmr, m.gintQPXPictureTimer - 5);
}

void frmOptions::showSample(int player)
{
    const ScreenText& style = m_styles[player - 1];
    Controls::LabelControl* sample = lblColors[player - 1];
    // The sample is drawn at a fixed size whatever size the style holds; the name, bold and italic
    // do follow the style.
    sample->setFont(
        Controls::designFont(style.FontName, ScreenTextStyles::SampleFontSize, style.FontBold, style.FontItalic));
    sample->setForeColor(ScreenTextStyles::ColorValue(style.ForeColor));
    sample->setBackColor(ScreenTextStyles::ColorValue(style.BackColor));
}

// Reads the controls without changing anything. Positions go out raw, counted from 0 and with -1
// for no choice, so turning them into ports or resolutions is left to the receiver.
OptionsChoices frmOptions::choices() const
{
    OptionsChoices c;
    for (int i = 0; i < 20; ++i)
        c.routingIndex[i] = cboRouting[i]->currentIndex();
    c.screenAdjust = sbUD->value();
    c.ledEffect = selectedIndex(optLedEffects);
    c.ledSpeed = sldLedSpeed->value();
    c.mics = chkMics->isChecked();
    c.backgroundMusic = selectedIndex(optBackgroundMusic);
    c.backgroundMusicLabel = lblBackgroundMusic->Caption();
    const std::pair<QRadioButton*, int> types[]
        = { { optSerial232, Serial232 }, { optExternalControllerA, ExternalController }, { optSerial485, Serial485 },
              { optExternalControllerD, DotMatrixDisplays }, { optLCDDisplays, LCDDisplays },
              { optBrumwick110, Brumwick110 }, { optNoSystem, NoSystem }, { optQLMB, PelloryQLMB } };
    // With no option checked, interfaceType keeps the default that OptionsChoices gives it.
    for (const auto& [option, type] : types)
        if (option->isChecked()) {
            c.interfaceType = type;
            break;
        }
    c.comPortElement = selectedIndex(optComPort);
    for (int p = 0; p < 3; ++p)
        c.dmdPortElement[p] = selectedIndex(optDMDComPort[p]);
    c.styles = m_styles;
    c.lcdResolutionElement = selectedIndex(optLCDResolutions);
    c.loadedLCDResolution = m_loadedLCDResolution;
    c.brumwick150 = chkBrumwick150->isChecked();
    c.pictureTimerIndex = cboQPXPictureTmr->currentIndex();
    c.fullScreenGameBoard = chkFullScreenGameBoard->isChecked();
    return c;
}

void frmOptions::btnApply_Click()
{
    // choices() is a snapshot by value, complete before ApplyOptions starts, so later changes to
    // the controls do not reach an Apply under way.
    ApplyOptions(choices(), devices());
    btnApply->setEnabled(false);
}

void frmOptions::btnOK_Click()
{
    // Applies even when the Apply button is disabled, so OK runs ApplyOptions also when nothing
    // was marked as changed.
    btnApply_Click();
    btnCancel_Click();
}

void frmOptions::btnCancel_Click()
{
    MainWindowForms::EnableBoards(this);
    // Nothing is undone here. The controls keep their values while hidden, and the fill at the
    // next showing overwrites them from the module state.
    hide();
    // The main window may not be loaded, in which case the focus is left alone.
    if (QWidget* main = FormRegistry::instance().loaded(QStringLiteral("frmMain")))
        main->setFocus();
}

void frmOptions::closeEvent(QCloseEvent* event)
{
    btnCancel_Click();
    // The registry destroys the window; the next showing builds it afresh.
    event->accept();
}

void frmOptions::chkBrumwick150_Click()
{
    if (!s_loaded)
        return;
    MarkOptionsChanged();
    if (chkBrumwick150->isChecked()) {
        // Unticking the box later enables the six options again but does not bring back the
        // earlier choice: this option stays selected until another is picked.
        setOptionValue(optExternalControllerA, true);
        enableAll(
            { optExternalControllerD, optSerial232, optSerial485, optLCDDisplays, optBrumwick110, optNoSystem }, false);
    } else {
        enableAll(
            { optExternalControllerD, optSerial232, optSerial485, optLCDDisplays, optBrumwick110, optNoSystem }, true);
    }
}

void frmOptions::chkNuvoSupport_Click()
{
    // Enables Apply without asking s_loaded; if this runs during a fill, Form_Load turns the
    // button off afterwards.
    btnApply->setEnabled(true);
    Module1.gblnNuvoSupport = chkNuvoSupport->isChecked();
}

void frmOptions::sbUD_Change()
{
    MarkOptionsChanged();
    lblUD->setCaption(QString::number(sbUD->value()));
}

void frmOptions::btnRoutingDefaults_Click()
{
    if (!s_loaded)
        return;
    MarkOptionsChanged();
    // Index i reads i + 1, so each buzzer rings in as its own number. The module's routing stays
    // as it is until Apply.
    for (int i = 0; i < 20; ++i)
        setListIndex(cboRouting[i], i);
}

void frmOptions::btnBGMusic_Click()
{
    FileDialogRequest request;
    request.open = true;
    request.filters = { { QStringLiteral("Music(*.mp3)"), QStringLiteral("*.mp3") } };
    request.initialFolder = Paths::programDir();
    request.owner = this;
    const FileDialogResult result = Dialogs::current().showFile(request);
    // A cancelled dialog, like a name with no file behind it below, leaves the present music file
    // and its label as they were.
    if (result.outcome != DialogOutcome::Accepted || result.paths.isEmpty())
        return;
    const QString chosen = result.paths.first().trimmed();
    if (chosen.isEmpty() || !FileExists(chosen))
        return;
    // The full path is kept in the global; the label gets just the file name, so the path could
    // not be recovered from what choices() reads there.
    Module1.gstrBgMusicFileName = chosen;
    lblBackgroundMusic->setCaption(GetFileNameOfPath(chosen));
}

void frmOptions::btnToggleExtDesktop_Click()
{
    // Disabled before the start so that a second click cannot launch the program twice. A failure
    // enables it again at once, because the timer that would do so is not running then.
    btnToggleExtDesktop->setEnabled(false);
    Processes::SystemLauncher system;
    Processes::Launcher& launcher = g_launcher ? *g_launcher : system;
    const auto command = FindDisplaySettingsProgram();
    // The launcher is asked only if a program was found. An empty command afterwards therefore
    // means there was none, and picks the second message.
    if (!command || !launcher.start(command->program, command->arguments, QString())) {
        btnToggleExtDesktop->setEnabled(true);
        MessageBoxes::current().show(this,
            command ? QStringLiteral("The display settings could not be started.")
                    : QStringLiteral("The display settings are not available on this desktop."),
            vbExclamation, QStringLiteral("Quadrivo Options"));
        return;
    }
    tmrExtendDesktop->setEnabled(true);
}

void frmOptions::tmrExtendDesktop_Timer()
{
    // The settings program is left to the operator; the button comes back after a second.
    tmrExtendDesktop->setEnabled(false);
    btnToggleExtDesktop->setEnabled(true);
}

void frmOptions::ForegroundClick(int player)
{
    ColorClick(player, true);
}

void frmOptions::BackgroundClick(int player)
{
    ColorClick(player, false);
}

void frmOptions::ColorClick(int player, bool foreground)
{
    MarkOptionsChanged();
    Controls::LabelControl* sample = lblColors[player - 1];
    ColorRequest request;
    request.color = foreground ? sample->ForeColor() : sample->BackColor();
    request.owner = this;
    // ChosenColor gets the present colour along with the dialog's result, and its answer goes to
    // both the sample and the working style. The two must stay in step, since Apply reads the
    // style and not the label.
    const std::int32_t color = ScreenTextStyles::ChosenColor(request.color, Dialogs::current().showColor(request));
    ScreenText& style = m_styles[player - 1];
    if (foreground) {
        sample->setForeColor(color);
        style.ForeColor = color;
    } else {
        sample->setBackColor(color);
        style.BackColor = color;
    }
}

void frmOptions::FontClick(int player)
{
    MarkOptionsChanged();
    ScreenText& style = m_styles[player - 1];
    FontRequest request = ScreenTextStyles::FontRequestFor(style);
    request.owner = this;
    // The choice is written into the working style through the reference, so the sample has to be
    // drawn again from it.
    ScreenTextStyles::ApplyFontChoice(style, Dialogs::current().showFont(request));
    showSample(player);
}

void frmOptions::DefaultsClick(int player)
{
    MarkOptionsChanged();
    const ScreenText defaults = ScreenTextStyles::DefaultStyle();
    // Both copies are set: the working one for the sample and the next Apply, the table's because
    // the next fill reads from there. The defaults therefore outlast a Cancel.
    m_styles[player - 1] = defaults;
    // The table takes the defaults at once; the screens see them at the next Apply.
    Module1.gudtScreenText[player - 1] = defaults;
    showSample(player);
}

frmOptions& OptionsForm()
{
    FormRegistry& forms = FormRegistry::instance();
    // The maker is registered once, and the registry calls it when the form is asked for and not
    // there. Do not keep the returned reference: the close box destroys the window, and a later
    // call may return a new one.
    if (!forms.isRegistered(frmOptions::FormName))
        forms.registerForm(frmOptions::FormName, [] { return new frmOptions; });
    return *forms.form<frmOptions>(frmOptions::FormName);
}
