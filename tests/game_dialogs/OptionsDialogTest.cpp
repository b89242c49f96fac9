// The options dialog driven offscreen: the fill from the module state, the interface
// lock, change tracking, the routing defaults, the music file, the screen styles, the
// extended-desktop button, Cancel, and a grab of every tab.
#include <gtest/gtest.h>

#include "game/dialogs/DisplaySettingsProgram.h"
#include "game/dialogs/VolumeSliderControl.h"
#include "game/dialogs/frmOptions.h"
#include "game/hardware/frmPlayerScreen.h"
#include "game/shell/FormControls.h"
#include "game/shell/InterfaceType.h"
#include "game/shell/Main.h"
#include "game/shell/ModuleState.h"
#include "game/shell/frmMain.h"
#include "platform/core/Processes.h"
#include "platform/ui/ClickFromCode.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/VbTimer.h"
#include "tests/common/ScriptedUi.h"
#include "tests/common/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>

namespace {
class NoDevices final : public OptionsDevices {
public:
    // MSComm1 hands out a reference, so the line has to be a member that lives as long as this
    // object.
    SerialLine port;
    QStringList log;
    SerialLine& MSComm1() override { return port; }
    QString scoreCaption(int) override { return QStringLiteral("0"); }
    void setStatusBar(const QString& t) override { log << t; }
    void showPlayer1Selected() override { }
    void enableMainTimer() override { }
    // The routing test searches for this exact text: a top of -600 is logged as "top -600".
    void setPlayerScreensTop(int top) override { log << QStringLiteral("top %1").arg(top); }
    void SetPlayerScreenColors() override { log << QStringLiteral("colours"); }
    void ArrangePlayerScreens() override { }
    void StopBackgroundMusic() override { }
    bool LoadBackgroundMusicList() override { return false; }
};

// Takes the place of starting a real process. Answering true sends the dialog down the path for a
// program that did start, with its button locked and its timer running.
class RecordedLauncher final : public Processes::Launcher {
public:
    QStringList starts;
    bool start(const QString& program, const QStringList& arguments, const QString&) override
    {
        // Program and arguments are joined by one space, so a start without arguments leaves a
        // trailing space. Tests therefore look at how an entry begins.
        starts << program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
        return true;
    }
};
} // namespace

// Gives each test a fresh registry, known module globals and recorded devices, then reaches the
// dialog through the main form's menu handler. Values in SetUp are the baseline that the
// expectations below refer to, so changing one means checking the tests that name it.
class OptionsDialogTest : public FreshFoldersTest {
protected:
    // The globals are filled before any form exists, because the dialog reads them when it is
    // shown. The two hooks must also be in place before open(), or the dialog would not reach the
    // recorders.
    void SetUp() override
    {
        FreshFoldersTest::SetUp();
        ResetModuleState();
        FormRegistry::instance().reset();
        RegisterGameForms();
        frmOptions::resetForTests();
        frmOptions::useDevices(&devices);
        frmOptions::useLauncher(&launcher);
        ModuleState& m = Module1;
        m.gintComPort = 2;
        m.gintLedEffects = 1;
        m.gintLedSpeed = 6;
        m.gintSerialComm = Serial232;
        m.gintLCDResolutions = 2;
        m.gintQPXPictureTimer = 8;
        // Routing runs backwards, entry 1 holding 20 and entry 20 holding 1. A combo box showing
        // "20" in first place therefore proves it was read from the globals, and the defaults
        // button has something to change.
        for (int r = 1; r <= 20; ++r)
            m.gintRouting[r] = static_cast<std::int16_t>(21 - r);
        // Goes through the addresses of the five volume globals, so the assignment writes the
        // globals and not copies.
        for (auto& v : { &m.gintEventPlayerVolume, &m.gintKeyPressPlayerVolume, &m.gintSoundClipPlayerVolume,
                 &m.gintBackgroundPlayerVolume, &m.gintCorrectIncorrectVolume })
            *v = 75;
        // The table is indexed from 0, so entry 0 belongs to player 1. Size and name are filled in
        // because the dialog corrects zero sizes and empty names; 100 also differs from the 120
        // that the defaults button writes.
        for (int i = 0; i < 3; ++i) {
            m.gudtScreenText[i].FontName = QStringLiteral("Comic Sans MS");
            m.gudtScreenText[i].FontSize = 100;
            m.gudtScreenText[i].FontBold = true;
            m.gudtScreenText[i].ForeColor = 16777215;
        }
    }
    // The hooks are taken out first, since they point at members of this fixture. The forms then
    // go, and the statics and globals are reset last, so the next test inherits nothing.
    void TearDown() override
    {
        frmOptions::useDevices(nullptr);
        frmOptions::useLauncher(nullptr);
        FormRegistry::instance().reset();
        // Delivers pending deleteLater requests for all objects at once. No event loop runs
        // between the tests, so the forms would otherwise linger into the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmOptions::resetForTests();
        ResetModuleState();
    }
    // Opens the dialog as the Options menu does.
    frmOptions& open()
    {
        // The click returns while the dialog is still showing, which lets a test go on working
        // with it. Cancel and OK only hide the form, so a reference from an earlier open() stays
        // valid; after close() it does not.
        MainForm().mnuFileOptions_Click();
        return OptionsForm();
    }

    NoDevices devices;
    RecordedLauncher launcher;
    ScriptedMessageBoxes boxes;
    ScriptedDialogs dialogs;
};

TEST_F(OptionsDialogTest, TheMenuShowsTheFilledDialogOverDisabledBoards)
{
    frmOptions& dlg = open();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FALSE(MainForm().isEnabled());
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Quadrivo Options"));
    EXPECT_EQ(dlg.SSTab1->tabText(dlg.SSTab1->currentIndex()), QStringLiteral("Interface"));
    // The port options count from port 1, so stored port 2 is index 1. The LCD resolutions below
    // work the same way, while LED effects use the stored value itself as index.
    EXPECT_TRUE(dlg.optComPort[1]->isChecked());
    EXPECT_TRUE(dlg.optLedEffects[1]->isChecked());
    EXPECT_EQ(dlg.sldLedSpeed->value(), 6);
    EXPECT_TRUE(dlg.optSerial232->isChecked());
    // Box 0 shows routing entry 1, which SetUp set to 21 - 1 = 20.
    EXPECT_EQ(dlg.cboRouting[0]->currentText(), QStringLiteral("20"));
    EXPECT_TRUE(dlg.optLCDResolutions[1]->isChecked());
    EXPECT_EQ(dlg.cboQPXPictureTmr->currentText(), QStringLiteral("8"));
    EXPECT_EQ(dlg.volumeLabels[0]->Caption(), QStringLiteral("75%"));
    // Filling the controls must not count as an edit, or Apply would be on at each opening.
    EXPECT_FALSE(dlg.btnApply->isEnabled());
    EXPECT_TRUE(dlg.loaded());
    // Screen sizes of 0 and empty names are corrected in the globals themselves.
    EXPECT_EQ(Module1.gudtScreenText[0].FontSize, 100);

    dlg.btnCancel->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(MainForm().isEnabled());
}

TEST_F(OptionsDialogTest, EditsReachTheGlobalsOnlyThroughApplyOrOk)
{
    frmOptions& dlg = open();
    // The stored effect is 1, so choosing 3 is a real change and has to switch Apply on.
    Vb::setOptionValue(dlg.optLedEffects[3], true);
    EXPECT_TRUE(dlg.btnApply->isEnabled());
    dlg.chkMics->click();
    dlg.btnCancel->click();
    EXPECT_EQ(Module1.gintLedEffects, 1);
    EXPECT_FALSE(Module1.gblnMicsOnWithBuzzer);

    // This shows the same form object again, so the fill has to overwrite the controls that the
    // cancelled edit left behind.
    open();
    EXPECT_TRUE(dlg.optLedEffects[1]->isChecked()); // the unapplied edit is gone
    Vb::setOptionValue(dlg.optLedEffects[3], true);
    dlg.btnOK->click();
    EXPECT_EQ(Module1.gintLedEffects, 3);
    EXPECT_FALSE(dlg.isVisible());
}

// Choosing this option does not mark the dialog as changed. OK therefore has to store the choice
// whatever the state of the Apply button.
TEST_F(OptionsDialogTest, QlmbAloneLeavesApplyOffButOkStoresIt)
{
    frmOptions& dlg = open();
    Vb::setOptionValue(dlg.optQLMB, true);
    EXPECT_FALSE(dlg.btnApply->isEnabled());
    dlg.btnOK->click();
    EXPECT_EQ(Module1.gintSerialComm, PelloryQLMB);
}

// Two different locks are pinned here. Filling from a stored setting leaves optBrumwick110 and
// optNoSystem usable, while ticking the box by hand locks those two as well.
TEST_F(OptionsDialogTest, Brumwick150FillLocksFourAndTheBoxLocksSix)
{
    Module1.gblnBrumwick150 = true;
    Module1.gintSerialComm = ExternalController;
    frmOptions& dlg = open();
    EXPECT_TRUE(dlg.chkBrumwick150->isChecked());
    EXPECT_TRUE(dlg.optExternalControllerA->isChecked());
    for (QRadioButton* o : { dlg.optSerial232, dlg.optSerial485, dlg.optLCDDisplays, dlg.optExternalControllerD })
        EXPECT_FALSE(o->isEnabled()) << o->objectName().toStdString();
    EXPECT_TRUE(dlg.optBrumwick110->isEnabled());
    EXPECT_TRUE(dlg.optNoSystem->isEnabled());

    dlg.chkBrumwick150->click(); // off: all six back
    EXPECT_TRUE(dlg.optSerial232->isEnabled());
    EXPECT_TRUE(dlg.btnApply->isEnabled());
    dlg.chkBrumwick150->click(); // on again by hand: six locked
    for (QRadioButton* o : { dlg.optSerial232, dlg.optSerial485, dlg.optLCDDisplays, dlg.optExternalControllerD,
             dlg.optBrumwick110, dlg.optNoSystem })
        EXPECT_FALSE(o->isEnabled()) << o->objectName().toStdString();
    EXPECT_TRUE(dlg.optQLMB->isEnabled());
}

// With this transceiver stored, none of the eight options is checked. Storing must then leave the
// global alone, because there is no selection to derive a value from.
TEST_F(OptionsDialogTest, TheWirelessTransceiverLocksEveryInterfaceOptionAndApplyKeepsIt)
{
    Module1.gintSerialComm = RFTransceiver;
    frmOptions& dlg = open();
    for (QRadioButton* o : { dlg.optSerial232, dlg.optExternalControllerA, dlg.optSerial485, dlg.optExternalControllerD,
             dlg.optLCDDisplays, dlg.optBrumwick110, dlg.optNoSystem, dlg.optQLMB }) {
        EXPECT_FALSE(o->isEnabled()) << o->objectName().toStdString();
        EXPECT_FALSE(o->isChecked()) << o->objectName().toStdString();
    }
    EXPECT_FALSE(dlg.chkBrumwick150->isEnabled());
    dlg.btnOK->click();
    EXPECT_EQ(Module1.gintSerialComm, RFTransceiver);
}

TEST_F(OptionsDialogTest, ACancelledBrumwick150TickAndItsLocksAreGoneAtTheNextShowing)
{
    frmOptions& dlg = open();
    dlg.chkBrumwick150->click();
    // Makes sure the lock was really set, so that finding the option enabled after reopening
    // proves something.
    ASSERT_FALSE(dlg.optNoSystem->isEnabled());
    dlg.btnCancel->click();

    open();
    EXPECT_FALSE(dlg.chkBrumwick150->isChecked());
    EXPECT_TRUE(dlg.optSerial232->isChecked());
    // Unticking the box is not enough: the fill must also release the six options that the click
    // had locked.
    for (QRadioButton* o : { dlg.optSerial232, dlg.optExternalControllerA, dlg.optSerial485, dlg.optExternalControllerD,
             dlg.optLCDDisplays, dlg.optBrumwick110, dlg.optNoSystem, dlg.optQLMB })
        EXPECT_TRUE(o->isEnabled()) << o->objectName().toStdString();
    EXPECT_FALSE(dlg.btnApply->isEnabled());
    // Nothing was edited since reopening, so OK must write back what the globals already held and
    // no trace of the cancelled tick.
    dlg.btnOK->click();
    EXPECT_FALSE(Module1.gblnBrumwick150);
    EXPECT_EQ(Module1.gintSerialComm, Serial232);
}

TEST_F(OptionsDialogTest, TheWirelessLockGoesWithTheWirelessTransceiver)
{
    Module1.gintSerialComm = RFTransceiver;
    frmOptions& dlg = open();
    dlg.btnCancel->click();
    // Changed while the dialog is hidden, so only a fresh fill at the next showing can lift the
    // lock.
    Module1.gintSerialComm = Brumwick110; // the wizard chose another interface
    open();
    EXPECT_TRUE(dlg.chkBrumwick150->isEnabled());
    EXPECT_TRUE(dlg.optBrumwick110->isChecked());
    for (QRadioButton* o : { dlg.optSerial232, dlg.optExternalControllerA, dlg.optNoSystem, dlg.optQLMB })
        EXPECT_TRUE(o->isEnabled()) << o->objectName().toStdString();
}

TEST_F(OptionsDialogTest, AStoredValueOutsideItsOptionsShowsNoEarlierUnappliedChoice)
{
    frmOptions& dlg = open();
    Vb::setOptionValue(dlg.optDMDComPort[0][5], true);
    dlg.btnCancel->click();
    // No option stands for 20, so the fill checks none. It must still clear option 5 from the
    // cancelled showing, otherwise OK would store that old choice.
    Module1.gintDMD1ComPort = 20;
    open();
    for (QRadioButton* o : dlg.optDMDComPort[0])
        EXPECT_FALSE(o->isChecked()) << o->objectName().toStdString();
    dlg.btnOK->click();
    EXPECT_EQ(Module1.gintDMD1ComPort, 20) << "an array without a selection leaves its global";
}

TEST_F(OptionsDialogTest, RoutingDefaultsAndTheScreenAdjustLabel)
{
    frmOptions& dlg = open();
    dlg.btnRoutingDefaults->click();
    EXPECT_TRUE(dlg.btnApply->isEnabled());
    // Index i is selected in box i, so after Apply routing entry 7 holds 7 instead of the 14 from
    // SetUp.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(dlg.cboRouting[i]->currentIndex(), i);
    // Moving the bar changes the label straight away, but the devices hear of it only when Apply
    // is clicked.
    dlg.sbUD->setValue(-600);
    EXPECT_EQ(dlg.lblUD->Caption(), QStringLiteral("-600"));
    EXPECT_FALSE(devices.log.contains(QStringLiteral("top -600"))); // the screens move on Apply
    dlg.btnApply->click();
    EXPECT_EQ(Module1.gintRouting[7], 7);
    EXPECT_TRUE(devices.log.contains(QStringLiteral("top -600")));
    EXPECT_FALSE(dlg.btnApply->isEnabled());
}

// The scroll bar stops at 6000 either way; the label beside it tells where the screens
// really stand.
TEST_F(OptionsDialogTest, TheScreenAdjustLabelShowsTheScreensTopBeyondTheBarsRange)
{
    const struct {
        int top;
        int bar;
    } cases[] = { { 9000, 6000 }, { -7500, -6000 }, { 450, 450 }, { 0, 0 } };
    // A top of 9000 leaves the bar at 6000 and the label at 9000. The fill must not let the
    // clamped bar value overwrite the label, and must not switch Apply on.
    for (const auto& c : cases) {
        PlayerScreen(1).setTop(c.top);
        frmOptions& dlg = open();
        EXPECT_EQ(dlg.sbUD->value(), c.bar) << c.top;
        EXPECT_EQ(dlg.lblUD->Caption(), QString::number(c.top));
        EXPECT_FALSE(dlg.btnApply->isEnabled());
        dlg.btnCancel->click();
    }
}

TEST_F(OptionsDialogTest, MusicFileChoiceAndAFileThatHasGone)
{
    const QString song = TestEnv::root() + QStringLiteral("/tune.mp3");
    QFile file(song);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    frmOptions& dlg = open();
    // The answer has to be queued before the click, since the file dialog is asked for while the
    // click is being handled.
    dialogs.answerFile(ScriptedDialogs::cancelled());
    dlg.btnBGMusic->click();
    EXPECT_TRUE(Module1.gstrBgMusicFileName.isEmpty());
    dialogs.answerFile(ScriptedDialogs::chosen({ song }));
    dlg.btnBGMusic->click();
    EXPECT_EQ(dialogs.fileRequests().last().filters.first().second, QStringLiteral("*.mp3"));
    EXPECT_EQ(Module1.gstrBgMusicFileName, song); // at once, without Apply
    EXPECT_EQ(dlg.lblBackgroundMusic->Caption(), QStringLiteral("tune.mp3"));
    EXPECT_FALSE(dlg.btnApply->isEnabled());
    dlg.btnCancel->click();

    // With the file gone, reopening empties the label and the stored name is dropped too, even
    // though the dialog is then cancelled.
    QFile::remove(song);
    open();
    EXPECT_TRUE(dlg.lblBackgroundMusic->Caption().isEmpty());
    dlg.btnCancel->click();
    EXPECT_TRUE(Module1.gstrBgMusicFileName.isEmpty());
}

TEST_F(OptionsDialogTest, ScreenStyleButtons)
{
    frmOptions& dlg = open();
    // A colour for player 3 touches only player 3's sample and working style.
    dialogs.answerColor({ DialogOutcome::Accepted, 255 });
    // Three numberings meet here: button and label index 2 is player 3, workingStyle takes the
    // player number 3, and the global table uses index 2 again.
    dlg.btnBackground[2]->click();
    EXPECT_EQ(dlg.lblColors[2]->BackColor(), 255);
    EXPECT_EQ(dlg.workingStyle(3).BackColor, 255);
    EXPECT_EQ(dlg.workingStyle(1).BackColor, 0);
    // A cancelled font dialog still marks the dialog changed.
    dlg.btnApply->click();
    // Apply has just been clicked and is off, so finding it on afterwards can only come from the
    // font button. The font size stays at 100.
    dialogs.answerFont(FontResult {});
    dlg.btnFont[0]->click();
    EXPECT_TRUE(dlg.btnApply->isEnabled());
    EXPECT_EQ(dlg.workingStyle(1).FontSize, 100);
    // Without the LCD screens nothing reaches the table on OK.
    dlg.btnOK->click();
    // The working style holds 255 by now, yet the table still has its 0, because OK copies the
    // styles only when the LCD screens are in use.
    EXPECT_EQ(Module1.gudtScreenText[2].BackColor, 0);

    // Defaults write the table at once; Cancel does not undo them.
    Module1.gudtScreenText[1].FontName = QStringLiteral("Arial");
    // The table now holds Arial at size 100, so both the name and the size show that the defaults
    // were written.
    open();
    dlg.btnDefaults[1]->click();
    dlg.btnCancel->click();
    EXPECT_EQ(Module1.gudtScreenText[1].FontName, QStringLiteral("Comic Sans MS"));
    EXPECT_EQ(Module1.gudtScreenText[1].FontSize, 120);
}

// This box skips the Apply step: the global follows the click and Cancel does not take it back,
// although Apply lights up as for other edits.
TEST_F(OptionsDialogTest, WirelessSupportIsWrittenAtOnce)
{
    frmOptions& dlg = open();
    dlg.chkNuvoSupport->click();
    EXPECT_TRUE(Module1.gblnNuvoSupport);
    EXPECT_TRUE(dlg.btnApply->isEnabled());
    dlg.btnCancel->click();
    EXPECT_TRUE(Module1.gblnNuvoSupport);
}

TEST_F(OptionsDialogTest, TheExtendedDesktopButtonComesBackAfterASecond)
{
    frmOptions& dlg = open();
    // The result depends on the machine running the test, so the same lookup decides which of the
    // two outcomes to expect. The message box has to be announced before the click.
    const bool installed = FindDisplaySettingsProgram().has_value();
    if (!installed)
        boxes.expect(QStringLiteral("not available"));
    dlg.btnToggleExtDesktop->click();
    // Either a settings program was started or the operator was told there is none.
    if (!installed) {
        EXPECT_TRUE(launcher.starts.isEmpty());
        EXPECT_EQ(boxes.log().size(), 1);
        EXPECT_TRUE(dlg.btnToggleExtDesktop->isEnabled());
    } else {
        EXPECT_TRUE(launcher.starts.first().startsWith(QLatin1Char('/')));
        EXPECT_FALSE(dlg.btnToggleExtDesktop->isEnabled());
        EXPECT_TRUE(dlg.tmrExtendDesktop->Enabled());
        // Fires the timer by hand instead of waiting. One tick must both free the button and stop
        // the timer.
        dlg.tmrExtendDesktop->fire();
        EXPECT_TRUE(dlg.btnToggleExtDesktop->isEnabled());
        EXPECT_FALSE(dlg.tmrExtendDesktop->Enabled());
    }
}

TEST_F(OptionsDialogTest, TheCloseBoxDestroysItAndTheNextShowingIsFresh)
{
    frmOptions& dlg = open();
    // Leaves the dialog on a tab other than the starting one, so that index 1 below shows a new
    // form and not a kept one.
    dlg.SSTab1->setCurrentIndex(4);
    dlg.close();
    // Closing only queues the deletion. After this line dlg refers to a destroyed form, which is
    // why the test goes on with a new reference.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(FormRegistry::instance().isLoaded(frmOptions::FormName));
    EXPECT_TRUE(MainForm().isEnabled());
    frmOptions& again = open();
    EXPECT_EQ(again.SSTab1->currentIndex(), 1);
}

// The lookup takes a predicate that says whether a path exists, so the search order can be tested
// without any program installed. If every path exists the GNOME program wins; if only the Xfce
// path does, that one is found.
TEST(DisplaySettingsProgram, TheFirstInstalledKnownProgramByAbsolutePath)
{
    EXPECT_FALSE(FindDisplaySettingsProgram([](const QString&) { return false; }).has_value());
    const auto xfce = FindDisplaySettingsProgram(
        [](const QString& path) { return path == QStringLiteral("/usr/bin/xfce4-display-settings"); });
    ASSERT_TRUE(xfce.has_value());
    EXPECT_TRUE(xfce->arguments.isEmpty());
    const auto gnome = FindDisplaySettingsProgram([](const QString&) { return true; });
    EXPECT_EQ(gnome->program, QStringLiteral("/usr/bin/gnome-control-center"));
    EXPECT_EQ(gnome->arguments, QStringList { QStringLiteral("display") });
}

TEST_F(OptionsDialogTest, EveryTabHasItsOwnBackgroundPicture)
{
    const QString names[6] = { "Ports", "Interface", "Controls", "Numeric", "LCD", "Routing" };
    for (int i = 0; i < 6; ++i) {
        QImage picture(20, 10, QImage::Format_RGB32);
        // The red part runs 0, 10, 20 up to 50, so a picture on the wrong page is noticed. BMP
        // keeps the colours exact, which the comparison below needs.
        picture.fill(QColor(10 * i, 100, 200));
        const QString path = programDir() + QStringLiteral("/Images/Options ") + names[i] + QStringLiteral(".bmp");
        QDir().mkpath(QFileInfo(path).absolutePath());
        ASSERT_TRUE(picture.save(path, "BMP"));
    }
    frmOptions& dlg = open();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        Controls::ImageControl* image = dlg.imgTabBackground[i];
        EXPECT_EQ(image->parentWidget(), dlg.SSTab1->widget(i));
        EXPECT_EQ(image->Picture().toImage().pixelColor(1, 1), QColor(10 * i, 100, 200));
        dlg.SSTab1->setCurrentIndex(i);
        // Grabbing renders the dialog, which settles the page's layout before the geometry is
        // compared. The 20 by 10 picture must by then be stretched over the whole page.
        dlg.grab();
        EXPECT_EQ(image->geometry(), dlg.SSTab1->widget(i)->rect()) << "the picture fills its page";
        // childAt returns the topmost child at a point, so the picture is found only where no
        // other control lies over it.
        EXPECT_EQ(dlg.SSTab1->widget(i)->childAt(2, 2), image) << "behind every control";
    }
}

TEST_F(OptionsDialogTest, GrabEveryTab)
{
    // Empty when no staged program folder is available; the grabs then use the fixture's own
    // folder. The variable is set before open() so that the dialog is built with it in place.
    const QString staged = TestEnv::stagedProgramDir();
    if (!staged.isEmpty())
        qputenv("QUADRIVO_PROGRAM_DIR", staged.toLocal8Bit());
    Module1.gstrBgMusicFileName.clear();
    frmOptions& dlg = open();
    for (int i = 0; i < dlg.SSTab1->count(); ++i) {
        dlg.SSTab1->setCurrentIndex(i);
        const QPixmap shot = dlg.grab();
        EXPECT_FALSE(shot.isNull());
        // QUADRIVO_GRAB_DIR must be a string literal from the build, since it is joined to the
        // file name at compile time. Tab 0 goes to frmOptions_0.png.
        shot.save(QStringLiteral(QUADRIVO_GRAB_DIR "/frmOptions_%1.png").arg(i));
    }
}
