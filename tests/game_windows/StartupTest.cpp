// The start-up chain: Main, the resolution question, the picture source, the splash and
// the projector test, and the hand-over to the main window or the interface wizard.
#include "tests/game_windows/MainWindowFixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>

#include "tests/game_windows/NamedProcess.h"
#include <QTemporaryDir>

#include "game/hardware/frmSetInterface.h"
#include "game/shell/InterfaceFile.h"
#include "game/shell/Main.h"
#include "game/shell/SettingsStore.h"
#include "game/shell/ShellRoutines.h"
#include "game/shell/StartupChain.h"
#include "game/shell/frmLoading.h"
#include "game/shell/frmSplash.h"

namespace {

// Creates the parent folders first because QImage::save does not make them, and names the BMP
// format outright so that it does not depend on the file's ending. A failed save comes back as
// false, so callers wrap the call in ASSERT_TRUE.
bool writePicture(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return image.save(path, "BMP");
}

// Replaces the search for the transceiver with a flag and a counter, so a test decides what the
// search finds and can tell whether it ran at all. Boxes, display and process end are faked by the
// base fixture.
class StartupChainTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        RegisterGameForms();
        // The function holds a pointer to this fixture, which is why TearDown has to take it out
        // again before the fixture is destroyed.
        Startup::setTransceiverDetector([this] {
            ++searches;
            return transceiverAttached;
        });
        // The wait does nothing here, so a test that reaches the wizard is not held up.
        frmSetInterface::setAssistantWait([](int) {});
        // This is a global that a successful search sets to RFTransceiver. Without the reset, a
        // value left by one test could pass for a result of the next.
        Module1.gintSerialComm = 0;
    }
    void TearDown() override
    {
        Startup::setTransceiverDetector({});
        frmSetInterface::setAssistantWait({});
        MainWindowTest::TearDown();
    }
    bool transceiverAttached = false;
    int searches = 0;
};

// One matching side is enough to stay silent: 1024 x 600 fits by width and 800 x 768 by height,
// while 1280 x 800 misses on both and is asked about.
TEST(ResolutionQuestion, AskedOnlyWhenNeitherSideFits)
{
    struct Case {
        int w, h;
        bool asked;
    };
    for (const Case c : { Case { 1024, 600, false }, Case { 800, 768, false }, Case { 1280, 1024, true },
             Case { 1024, 768, false }, Case { 1280, 800, true } })
        EXPECT_EQ(Startup::ResolutionQuestionNeeded(c.w, c.h), c.asked) << c.w << "x" << c.h;
    EXPECT_EQ(Startup::ResolutionQuestionText(1280, 1024),
        "Quadrivo runs best with a screen resolution of 1024 x 768.\r\n"
        "Your screen resolution is set for 1280 x 1024.\r\n"
        "Would you like Quadrivo to set your screen resolution before starting the program and reset it when the "
        "program ends?");
}

TEST_F(StartupChainTest, YesSwitchesTheScreenAndPutsTheProjectorBesideIt)
{
    display->setMode({ 1280, 1024, 75 });
    // Deliberately not where the projector should end up, so that the new value can only come from
    // the switch.
    Module1.glngSecondaryLeft = 30000;
    Module1.glngSecondaryTop = 600;
    boxes->expect("Quadrivo runs best", vbYes);
    EXPECT_TRUE(Startup::AdjustScreenResolution());
    // A fatal check, since the next lines index the first entry of the log.
    ASSERT_EQ(boxes->log().size(), 1);
    EXPECT_EQ(boxes->log()[0].title, "Adjust Screen Resolution?");
    EXPECT_EQ(boxes->log()[0].style, vbYesNoCancel | vbQuestion);
    EXPECT_TRUE(Module1.gblnResolutionChanged);
    // The mode from before the switch is what gets saved, frequency included, because the question
    // promises to reset the screen when the program ends.
    EXPECT_EQ(Module1.gintSavedScreenWidth, 1280);
    EXPECT_EQ(Module1.gintSavedScreenHeight, 1024);
    EXPECT_EQ(Module1.gintSavedDisplayFrequency, 75);
    EXPECT_EQ(display->switches(), QStringList({ "size 1024x768" }));
    // The projector moves to the right edge of the new screen: 1024 pixels at 15 units each make
    // 15360. Its top stays at 600.
    EXPECT_EQ(Module1.glngSecondaryLeft, 15360);
    EXPECT_EQ(Module1.glngSecondaryTop, 600);
}

TEST_F(StartupChainTest, NoLeavesTheScreenAndCancelEndsTheProgramAtOnce)
{
    display->setMode({ 1280, 1024, 60 });
    boxes->expect("Quadrivo runs best", vbNo);
    // The return value says whether the start-up may go on, so No gives true just as Yes does.
    // Only Cancel gives false.
    EXPECT_TRUE(Startup::AdjustScreenResolution());
    EXPECT_FALSE(Module1.gblnResolutionChanged);
    EXPECT_TRUE(display->switches().isEmpty());

    // The answer No left the mode at 1280 x 1024, so the second call asks the same question again.
    boxes->expect("Quadrivo runs best", vbCancel);
    EXPECT_FALSE(Startup::AdjustScreenResolution());
    EXPECT_EQ(processEnds, 1);
    EXPECT_TRUE(display->switches().isEmpty());
    EXPECT_FALSE(SettingsStore::storedText("GameType")) << "nothing is saved";
}

TEST_F(StartupChainTest, NoQuestionWhereTheDisplayCannotSwitchOrTheSizeFits)
{
    display->setMode({ 1280, 1024, 60 });
    // 1280 x 1024 would bring up the question, so here only the display's inability to switch
    // keeps it away. The second call reverses this: switching works, but the width fits.
    display->setSwitchable(false);
    EXPECT_TRUE(Startup::AdjustScreenResolution());
    display->setSwitchable(true);
    display->setMode({ 1024, 600, 60 });
    EXPECT_TRUE(Startup::AdjustScreenResolution());
    EXPECT_EQ(boxes->log().size(), 0);
    // The size is saved even when no question is asked; 600 comes from the second call.
    EXPECT_EQ(Module1.gintSavedScreenHeight, 600);
}

TEST_F(StartupChainTest, PictureSourceTwoThreeAndFour)
{
    // With no pictures in either folder the answer is 2, the fallback.
    EXPECT_EQ(Startup::ChoosePictureSource(), 2);
    for (const char* name : { "quadrivo.bmp", "header.bmp", "bonus.bmp" })
        ASSERT_TRUE(writePicture(programDir() + "/" + name));
    EXPECT_EQ(Startup::ChoosePictureSource(), 3);
    ASSERT_TRUE(writePicture(DataFolderPath("Quadrivo/quadrivo.bmp")));
    // The upper-case name must count as well: once header.bmp joins it, the answer turns to 4.
    // Until then the set is incomplete and the program folder's pictures stay in use.
    ASSERT_TRUE(writePicture(DataFolderPath("Quadrivo/BONUS.bmp")));
    EXPECT_EQ(Startup::ChoosePictureSource(), 3) << "one of the three missing in the data folder";
    ASSERT_TRUE(writePicture(DataFolderPath("Quadrivo/header.bmp")));
    EXPECT_EQ(Startup::ChoosePictureSource(), 4);
}

TEST_F(StartupChainTest, MainShowsLoadingMakesTheFoldersAndStopsKeystrokes)
{
    // Set to true beforehand, so the "0" read back further down proves that Main itself cleared
    // it.
    SetSendKeyPress(true);
    Main();
    FormRegistry& forms = FormRegistry::instance();
    ASSERT_TRUE(forms.isLoaded(frmLoading::FormName));
    EXPECT_TRUE(forms.loaded(frmLoading::FormName)->isVisible());
    EXPECT_EQ(static_cast<frmLoading*>(forms.loaded(frmLoading::FormName))->Label1->Caption(), "Loading....");
    EXPECT_TRUE(QDir(DataFolderPath("BackgroundMusic")).exists());
    EXPECT_EQ(GetRegistryValue(HKEY_CURRENT_USER, PavoranKey, "sendkeypress").toText(), "0");
    auto* startup = forms.form<frmAlwaysLoaded>(frmAlwaysLoaded::FormName);
    ASSERT_NE(startup, nullptr);
    EXPECT_FALSE(startup->isVisible());
    EXPECT_TRUE(startup->Timer1->Enabled());
    EXPECT_EQ(startup->Timer1->Interval(), 500);

    // The timer's one run: the steps, the splash up, "Loading...." hidden.
    QFile file(InterfaceFilePath());
    // Has to be written before the timer fires, because the timer's steps read it: the first
    // field, 7, becomes the COM port.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("7^1^2^3^0^0\r\n");
    file.close();
    // Fired by hand, so the test does not wait for the interval or need an event loop.
    startup->Timer1->fire();
    EXPECT_FALSE(startup->Timer1->Enabled());
    EXPECT_FALSE(forms.loaded(frmLoading::FormName)->isVisible());
    EXPECT_EQ(Module1.gintComPort, 7);
    EXPECT_EQ(Module1.gintPictureSource, 2);
    EXPECT_TRUE(Module1.gblnProjectorActive) << "no stored position: the projector lies right of the screen";
    EXPECT_EQ(Module1.glngSecondaryLeft, 1024 * 15);
    auto* splash = forms.form<frmSplash>(frmSplash::FormName);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_TRUE(splash->tmrSplash->Enabled());
    EXPECT_EQ(splash->tmrSplash->Interval(), 3000);
    EXPECT_TRUE(forms.loaded(frmFSSplash::FormName)->isVisible());
}

TEST_F(StartupChainTest, AProjectorLeftOfTheScreenIsNeverUsed)
{
    // One screen of 1024 pixels to the left, at 15 units a pixel. Loading keeps the negative value
    // as it is; it is ShowSplash that turns the projector down.
    SetRegistryValue(HKEY_LOCAL_MACHINE, PavoranKey, "SecondaryLeft", std::int32_t(-15360));
    SetRegistryValue(HKEY_LOCAL_MACHINE, PavoranKey, "SecondaryTop", std::int32_t(300));
    LoadSecondaryScreenPosition();
    EXPECT_EQ(Module1.glngSecondaryLeft, -15360);
    EXPECT_EQ(Module1.glngSecondaryTop, 300);
    Startup::ShowSplash();
    EXPECT_FALSE(Module1.gblnProjectorActive);
    // The projector's splash is still loaded, only not shown, so code that looks it up finds a
    // form.
    EXPECT_FALSE(FormRegistry::instance().loaded(frmFSSplash::FormName)->isVisible());
}

TEST_F(StartupChainTest, AStoredPositionThatIsNotANumberStopsTheReading)
{
    // The text makes both coordinates 0, not only the left one.
    SetRegistryValue(HKEY_LOCAL_MACHINE, PavoranKey, "SecondaryLeft", QString("abc"));
    LoadSecondaryScreenPosition();
    EXPECT_EQ(Module1.glngSecondaryLeft, 0);
    EXPECT_EQ(Module1.glngSecondaryTop, 0);
    // A stored zero is a position like any other and is read back as 0. Compare the start with
    // nothing stored, where the projector ends up at 15360.
    SetRegistryValue(HKEY_LOCAL_MACHINE, PavoranKey, "SecondaryLeft", std::int32_t(0));
    LoadSecondaryScreenPosition();
    EXPECT_EQ(Module1.glngSecondaryLeft, 0);
}

TEST_F(StartupChainTest, WithTheTransceiverTheSplashHandsOverToTheBoards)
{
    transceiverAttached = true;
    // A position right of the screen puts the projector in use, which the visible projector form
    // below depends on.
    Module1.glngSecondaryLeft = 15360;
    Startup::ShowSplash();
    auto* splash = FormRegistry::instance().form<frmSplash>(frmSplash::FormName);
    splash->tmrSplash->fire();
    // The search belongs to the splash timer's run and happens exactly once. Its result then
    // decides between the boards and the wizard.
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(Module1.gintSerialComm, RFTransceiver);
    EXPECT_FALSE(FormRegistry::instance().isLoaded(frmSplash::FormName));
    EXPECT_FALSE(FormRegistry::instance().isLoaded(frmFSSplash::FormName));
    ASSERT_NE(LoadedMainForm(), nullptr);
    EXPECT_TRUE(LoadedMainForm()->isVisible());
    EXPECT_TRUE(LoadedMainForm()->isFormLoaded());
    ASSERT_NE(LoadedProjectorForm(), nullptr);
    EXPECT_TRUE(LoadedProjectorForm()->isVisible());
    EXPECT_FALSE(FormRegistry::instance().isLoaded(frmSetInterface::FormName));
}

TEST_F(StartupChainTest, WithoutTheTransceiverTheWizardComesFirst)
{
    // The flag is still false, so the search runs and finds nothing. The wizard then opens in
    // place of the main window, which is not even loaded.
    Startup::ShowSplash();
    FormRegistry::instance().form<frmSplash>(frmSplash::FormName)->tmrSplash->fire();
    EXPECT_EQ(searches, 1);
    ASSERT_TRUE(FormRegistry::instance().isLoaded(frmSetInterface::FormName));
    EXPECT_TRUE(FormRegistry::instance().loaded(frmSetInterface::FormName)->isVisible());
    EXPECT_EQ(LoadedMainForm(), nullptr);
}

TEST_F(StartupChainTest, ClosingTheSplashEarlyOpensTheWizardWithoutASearch)
{
    // The transceiver is there to be found, so a count of 0 shows that closing the splash skips
    // the search rather than that the search failed.
    transceiverAttached = true;
    Startup::ShowSplash();
    FormRegistry::instance().loaded(frmSplash::FormName)->close();
    EXPECT_EQ(searches, 0);
    EXPECT_TRUE(FormRegistry::instance().isLoaded(frmSetInterface::FormName));
    EXPECT_EQ(LoadedMainForm(), nullptr);
    // Relies on SetUp having put the value back to 0.
    EXPECT_NE(Module1.gintSerialComm, RFTransceiver);
}

// A real process of this user with the given program name.
TEST_F(StartupChainTest, TheWirelessMakersProgramIsEndedOnlyByItsExactName)
{
    transceiverAttached = true;
    NamedProcess lower("ravixnets");
    NamedProcess ravixnets("Ravixnets");
    Startup::ShowSplash();
    FormRegistry::instance().form<frmSplash>(frmSplash::FormName)->tmrSplash->fire();
    // Waiting for this one first matters: once it has ended, the request has been sent, and the
    // lower-case process still running means it was passed over.
    EXPECT_TRUE(ravixnets.endsWithin(3000));
    EXPECT_TRUE(lower.running(300));
}

// Ravixnets may ignore the request: the start-up goes on at once, and the kill comes
// from the event loop once the grace period is over.
TEST_F(StartupChainTest, ARavixnetsThatIgnoresTheRequestIsKilledAfterTheGracePeriod)
{
    transceiverAttached = true;
    // The shell ignores TERM and only then creates the file "ready", after which it loops without
    // end, so nothing but a kill stops it.
    NamedProcess ravixnets("Ravixnets", "/bin/sh", { "-c", "trap '' TERM; : > ready; while :; do :; done" });
    // Waits until the trap is in place. A request that came earlier would end the shell at once,
    // and the grace period would go untested.
    QDeadlineTimer ready(5000);
    while (!QFile::exists(ravixnets.folder() + "/ready") && !ready.hasExpired())
        QThread::msleep(10);
    ASSERT_TRUE(QFile::exists(ravixnets.folder() + "/ready"));

    // Started before the splash, so the measured time covers the whole grace period.
    QElapsedTimer elapsed;
    elapsed.start();
    Startup::ShowSplash();
    FormRegistry::instance().form<frmSplash>(frmSplash::FormName)->tmrSplash->fire();
    ASSERT_NE(LoadedMainForm(), nullptr);
    EXPECT_TRUE(LoadedMainForm()->isVisible());
    // The start-up went on without waiting: the kill comes from the event loop.
    EXPECT_TRUE(ravixnets.running(300));

    // The grace period plus three seconds of slack for a slow machine; the loop ends sooner if the
    // process does.
    QDeadlineTimer gone(frmSplash::RavixnetsGraceMs + 3000);
    // Events have to be processed here, since the kill is delivered by the event loop and would
    // otherwise never come.
    while (ravixnets.running(20) && !gone.hasExpired())
        QCoreApplication::processEvents();
    EXPECT_FALSE(ravixnets.running(0));
    // The lower bound: a kill before the grace period was over fails here.
    EXPECT_GE(elapsed.elapsed(), frmSplash::RavixnetsGraceMs);
}

TEST_F(StartupChainTest, ALowerCaseNameAloneIsNotTheWirelessMakersProgram)
{
    transceiverAttached = true;
    // No process with the exact name runs beside it this time, so the search for the name comes up
    // empty and must not settle for another spelling.
    NamedProcess lower("ravixnets");
    Startup::ShowSplash();
    FormRegistry::instance().form<frmSplash>(frmSplash::FormName)->tmrSplash->fire();
    EXPECT_FALSE(lower.endsWithin(100));
}

} // namespace
