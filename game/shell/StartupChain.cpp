/*
 * The hidden window's timer starts a single pass through the start-up steps, which hand their
 * results on through Module1. The projector origin is loaded first, the resolution step may
 * replace its left edge, and the splash step then uses it to decide whether the projector is
 * active. ShowBoards relies on that decision later, so it must come after ShowSplash. Cancel at
 * the resolution question breaks off the pass.
 */
#include "game/shell/StartupChain.h"

#include "game/presentation/frmFSMain.h"
#include "game/shell/InterfaceFile.h"
#include "game/shell/ModuleState.h"
#include "game/shell/ShellRoutines.h"
#include "game/shell/ShutDown.h"
#include "game/shell/frmMain.h"
#include "game/shell/frmSplash.h"
#include "platform/core/Paths.h"
#include "platform/ui/DisplayMode.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MessageBoxes.h"
#include "transceiver/Transceiver.h"

frmAlwaysLoaded::frmAlwaysLoaded(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(FormName);
    Timer1 = new VbTimer(this, 500, false);
    connect(Timer1, &VbTimer::Timer, this, &frmAlwaysLoaded::Timer1_Timer);
    // Form_Load: the start-up steps run once the event loop runs.
    Timer1->setEnabled(true);
}

void frmAlwaysLoaded::Timer1_Timer()
{
    // Stopped before anything else, because a further tick could otherwise start the steps again
    // while the resolution question waits for its answer.
    Timer1->setEnabled(false);
    // Must precede the resolution step: a Yes there sets the secondary left edge itself, and
    // loading afterwards would overwrite it.
    LoadSecondaryScreenPosition();
    // Ending the process only asks the event loop to exit and then returns, so the remaining steps
    // have to be skipped here.
    if (!Startup::AdjustScreenResolution())
        return;
    Startup::ShowSplash();
    Module1.gintPictureSource = Startup::ChoosePictureSource();
    ReadInterfaceFile();
    if (QWidget* loading = FormRegistry::instance().loaded(QStringLiteral("frmLoading")))
        loading->hide();
}

namespace Startup {
namespace {
std::function<bool()>& detector()
{
    // The function is empty until a test sets one, and DetectTransceiver then asks the real
    // library.
    static std::function<bool()> d;
    return d;
}
} // namespace

bool ResolutionQuestionNeeded(int width, int height)
{
    return width != 1024 && height != 768;
}

QString ResolutionQuestionText(int width, int height)
{
    return QStringLiteral("Quadrivo runs best with a screen resolution of 1024 x 768.") + vbCrLf
        + QStringLiteral("Your screen resolution is set for %1 x %2.").arg(width).arg(height) + vbCrLf
        + QStringLiteral("Would you like Quadrivo to set your screen resolution before starting the program and "
                         "reset it when the program ends?");
}

bool AdjustScreenResolution()
{
    const DisplayMode::Mode mode = DisplayMode::current().primaryMode();
    // Recorded whatever the answer will be; the exit restores this size only when
    // gblnResolutionChanged is set.
    Module1.gintSavedScreenWidth = static_cast<std::int16_t>(mode.width);
    Module1.gintSavedScreenHeight = static_cast<std::int16_t>(mode.height);
    // Nothing offers a switch the machine cannot make.
    if (!ResolutionQuestionNeeded(mode.width, mode.height) || !CanSwitchDisplayMode())
        return true;
    const VbMsgBoxResult answer = MsgBox(ResolutionQuestionText(mode.width, mode.height),
        vbYesNoCancel | vbQuestion | vbDefaultButton1, ResolutionQuestionTitle);
    if (answer == vbYes) {
        Module1.gblnResolutionChanged = true;
        // The rate has to be read before the switch, since GetDisplayFrequency reports the mode in
        // force at the time of the call.
        Module1.gintSavedDisplayFrequency = GetDisplayFrequency();
        SetScreenResolution(1024, 768);
        // The left edge is in twips: 1024 pixels at 15 twips each make 15360, the first position
        // right of the resized screen.
        Module1.glngSecondaryLeft = 15360;
    } else if (answer == vbNo) {
        Module1.gblnResolutionChanged = false;
    } else {
        // Cancel: the program ends now; nothing is saved and nothing else is shown.
        ShutDown::EndThisProcess();
        return false;
    }
    return true;
}

std::int16_t ChoosePictureSource()
{
    // The path argument turns a bare name into a full path, so the same test serves both folders.
    // A set counts only when complete: two pictures in the data folder and all three in the
    // program folder give 3, never a mixture.
    auto all = [](auto path) {
        return FileExists(path(QStringLiteral("quadrivo.bmp"))) && FileExists(path(QStringLiteral("bonus.bmp")))
            && FileExists(path(QStringLiteral("header.bmp")));
    };
    if (all([](const QString& name) { return DataFolderPath(QStringLiteral("Quadrivo\\") + name); }))
        return 4;
    if (all([](const QString& name) { return Paths::programFile(name); }))
        return 3;
    return 2;
}

void ShowSplash()
{
    FormRegistry& forms = FormRegistry::instance();
    auto* splash = forms.form<frmSplash>(frmSplash::FormName);
    splash->tmrSplash->setEnabled(true);
    auto* fs = forms.form<frmFSSplash>(frmFSSplash::FormName);
    // Placed before its Left is tested below: a left edge of 0 keeps the projector in use, while
    // -1 hides this splash again.
    fs->placeAt(Module1.glngSecondaryLeft, Module1.glngSecondaryTop);
    fs->show();
    // A projector left of the operator's screen is never used; the default origin (the
    // screen's width) counts as a projector even when none is attached.
    if (fs->Left() >= 0) {
        Module1.gblnProjectorActive = true;
    } else {
        Module1.gblnProjectorActive = false;
        fs->hide();
    }
    splash->show();
}

bool DetectTransceiver()
{
    if (detector())
        return detector()();
    return IsTransceiverPresent();
}

void setTransceiverDetector(std::function<bool()> d)
{
    detector() = std::move(d);
}

void ShowBoards()
{
    // The flag comes from ShowSplash; without a projector only the main window is shown.
    if (Module1.gblnProjectorActive)
        ProjectorForm().show();
    MainForm().Show();
}

void ShowInterfaceWizard()
{
    if (QWidget* wizard = FormRegistry::instance().form(QStringLiteral("frmSetInterface")))
        wizard->show();
}

} // namespace Startup
