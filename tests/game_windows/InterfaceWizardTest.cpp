// The interface wizard: the choice and type tables, what its load selects, what OK
// stores and starts (through a recording launcher), and Cancel.
#include "tests/game_windows/MainWindowFixture.h"

#include <QCheckBox>
#include <QFile>
#include <QRadioButton>

#include "game/hardware/InterfaceTypes.h"
#include "game/hardware/frmSetInterface.h"
#include "game/shell/InterfaceFile.h"
#include "game/shell/Main.h"
#include "game/shell/SettingsStore.h"
#include "game/shell/ShellRoutines.h"
#include "platform/core/KeyStore.h"
#include "platform/core/Processes.h"
#include "platform/ui/ClickFromCode.h"

using Controls::isEnabledFlag;

namespace {

// Takes the place of the real launcher and starts nothing. It reports success for each request, so
// the code under test goes on as if the program had started.
class RecordingLauncher final : public Processes::Launcher {
public:
    bool start(const QString& path, const QStringList& arguments, const QString&) override
    {
        // Keeps only the file name, then the arguments joined by spaces, so that expectations do
        // not depend on the temporary program folder.
        starts << QFileInfo(path).fileName() + (arguments.isEmpty() ? QString() : " " + arguments.join(' '));
        // Once one path is relative this stays false, so a single check at the end covers all the
        // starts before it.
        absolute = absolute && QFileInfo(path).isAbsolute();
        return true;
    }
    QStringList starts;
    bool absolute = true;
};

// The table is in screen order, by rising top, while element is the index of the option button.
// The two differ: the first line on the screen is element 6.
TEST(InterfaceChoices, TableOfChoicesTypesAndLines)
{
    struct Row {
        int element;
        InterfaceType type;
        int top;
        bool port;
    };
    // Two types appear twice: NoSystem under elements 6 and 7, ExternalController under 2 and 8.
    // The stored type alone therefore cannot tell which of the pair was chosen, and elements 6 and
    // 7 differ in whether they use a port.
    const Row rows[] = { { 6, NoSystem, 5265, false }, { 0, Serial232, 6150, true }, { 1, Serial485, 6615, true },
        { 2, ExternalController, 7080, true }, { 7, NoSystem, 7545, true }, { 8, ExternalController, 8010, true },
        { 3, DotMatrixDisplays, 8460, true }, { 4, LCDDisplays, 8925, true }, { 5, Brumwick110, 9375, false },
        { 9, PelloryQLMB, 10290, false } };
    const auto& choices = InterfaceTypes::Choices();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(choices[i].element, rows[i].element);
        EXPECT_EQ(choices[i].type, rows[i].type) << rows[i].element;
        EXPECT_EQ(choices[i].top, rows[i].top);
        EXPECT_EQ(choices[i].usesPort, rows[i].port) << rows[i].element;
        EXPECT_FALSE(choices[i].line.isEmpty());
    }
    // The way back from a stored type to a button. For the doubled types it must settle on one
    // element: type 1 gives 2, never 8, and type 99 gives 6, never 7.
    const std::pair<int, int> shown[]
        = { { 0, 0 }, { 1, 2 }, { 2, 1 }, { 3, 3 }, { 4, 4 }, { 8, 5 }, { 9, 9 }, { 99, 6 } };
    for (const auto& [type, element] : shown)
        EXPECT_EQ(InterfaceTypes::ElementForType(type), element) << type;
    // No button offers this type, so the lookup has to come back empty instead of naming some
    // element.
    EXPECT_FALSE(InterfaceTypes::ElementForType(RFTransceiver));
    EXPECT_TRUE(InterfaceTypes::IsWirelessKeyType(Brumwick110));
    EXPECT_TRUE(InterfaceTypes::IsWirelessKeyType(PelloryQLMB));
    EXPECT_FALSE(InterfaceTypes::IsWirelessKeyType(RFTransceiver));
}

class Wizard : public MainWindowTest {
protected:
    // The base set-up must come first because it resets the form registry and module state. The
    // launcher and the wait are replaced before a wizard is opened, so OK neither starts a program
    // nor really pauses.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        RegisterGameForms();
        frmSetInterface::setLauncher(&launcher);
        frmSetInterface::setAssistantWait([this](int ms) { waits << ms; });
        CreateDataFolders();
    }
    // Both hooks are static and refer to members of this fixture, so they are taken out before the
    // fixture is destroyed.
    void TearDown() override
    {
        frmSetInterface::setLauncher(nullptr);
        frmSetInterface::setAssistantWait({});
        MainWindowTest::TearDown();
    }
    // The reference lasts only as long as the wizard stays loaded. OK unloads it, so a test that
    // goes through the wizard again has to call this again.
    frmSetInterface& open() { return *FormRegistry::instance().form<frmSetInterface>(frmSetInterface::FormName); }
    // The assertion leaves only this helper when the file cannot be opened; the calling test goes
    // on.
    void writeInterfaceFile(const QByteArray& line)
    {
        QFile file(InterfaceFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(line + "\r\n");
    }
    // Returns the index of the checked button, which is the element number of the choice table, or
    // -1 when none is checked.
    static int checkedElement(const frmSetInterface& w)
    {
        for (int e = 0; e < 10; ++e)
            if (w.optInterfaceType[e]->isChecked())
                return e;
        return -1;
    }
    // Ports count from 1 and the buttons from 0, so button 3 is port 4. The result is -1 when no
    // port is checked.
    static int checkedPort(const frmSetInterface& w)
    {
        for (int i = 0; i < 16; ++i)
            if (w.optComPort[i]->isChecked())
                return i + 1;
        return -1;
    }
    RecordingLauncher launcher;
    QList<int> waits;
};

// With no type stored and no interface file written, the wizard falls back to element 6 and port
// 4. That choice uses no port, so the port buttons and their labels are disabled although one of
// them is checked.
TEST_F(Wizard, FirstStartSelectsNoSystemOnPortFourAndOkOpensTheMainWindow)
{
    frmSetInterface& w = open();
    EXPECT_EQ(w.windowTitle(), "Interface Wizard");
    EXPECT_EQ(checkedElement(w), 6);
    EXPECT_EQ(checkedPort(w), 4);
    EXPECT_FALSE(isEnabledFlag(w.optComPort[0]));
    EXPECT_FALSE(isEnabledFlag(w.lblComPort[15]));
    w.btnOK_Click();
    EXPECT_EQ(SettingsStore::storedText("SerialComm"), "99");
    EXPECT_EQ(Module1.gintSerialComm, NoSystem);
    // The next line uses the pointer, so the test has to stop here if OK did not make the main
    // window.
    ASSERT_NE(LoadedMainForm(), nullptr);
    EXPECT_TRUE(LoadedMainForm()->isVisible());
    EXPECT_FALSE(FormRegistry::instance().isLoaded(frmSetInterface::FormName));
    EXPECT_TRUE(launcher.starts.isEmpty());
    EXPECT_EQ(boxes->log().size(), 0);
}

// The first field of the interface file is the port, here 5. Type 3 uses a port, so the port
// buttons are enabled, unlike at a first start.
TEST_F(Wizard, AStoredTypeAndPortAreSelectedWithThePortsEnabled)
{
    KeyStore::saveSetting("Quadrivo", "Settings", "SerialComm", "3");
    writeInterfaceFile("5^0^0^0^0^0");
    frmSetInterface& w = open();
    EXPECT_EQ(checkedElement(w), 3);
    EXPECT_EQ(checkedPort(w), 5);
    EXPECT_TRUE(isEnabledFlag(w.optComPort[4]));
}

TEST_F(Wizard, EachChoiceStoresItsType)
{
    struct Case {
        int element;
        int type;
    };
    // Includes both members of a doubled type where it matters: element 8 stores 1 and element 7
    // stores 99, types that the load would show as elements 2 and 6.
    for (const Case c : { Case { 8, 1 }, Case { 7, 99 }, Case { 0, 0 }, Case { 1, 2 }, Case { 3, 3 }, Case { 4, 4 } }) {
        frmSetInterface& w = open();
        Vb::setOptionValue(w.optInterfaceType[c.element], true);
        w.btnOK_Click();
        EXPECT_EQ(SettingsStore::storedText("SerialComm"), QString::number(c.type)) << c.element;
        // OK has opened the main window. It is unloaded and the shutdown state reset so that the
        // next round begins as a new start would.
        FormRegistry::instance().unload(frmMain::FormName);
        ShutDown::resetForTests();
    }
}

// The 1 in the last field of the interface file turns the mode on, and it outranks the stored
// type. Type 8 alone would select element 5, but the mode selects element 2, whose type 1 is what
// OK then stores.
TEST_F(Wizard, BrumwickOneFiftyModeLocksTheChoicesOnControllerA)
{
    KeyStore::saveSetting("Quadrivo", "Settings", "SerialComm", "8");
    writeInterfaceFile("3^0^0^0^0^1");
    frmSetInterface& w = open();
    EXPECT_TRUE(w.chkBrumwick150->isChecked());
    EXPECT_EQ(checkedElement(w), 2);
    for (int e : { 0, 1, 3, 4, 5, 6, 7, 8, 9 })
        EXPECT_FALSE(isEnabledFlag(w.optInterfaceType[e])) << e;
    EXPECT_TRUE(isEnabledFlag(w.optInterfaceType[2]));

    // Clearing the box frees every choice but the reserved one.
    Vb::setCheckValue(w.chkBrumwick150, Vb::vbUnchecked);
    for (int e : { 0, 1, 3, 4, 5, 6, 7, 8 })
        EXPECT_TRUE(isEnabledFlag(w.optInterfaceType[e])) << e;
    EXPECT_FALSE(isEnabledFlag(w.optInterfaceType[9]));
    // The box is checked again because OK stores the mode as it stands at that moment, and the
    // last checks need it on.
    Vb::setCheckValue(w.chkBrumwick150, Vb::vbChecked);
    // The main window's load reminds the operator of the buzzer numbers in this mode.
    boxes->expect("If you are using your Brumwick-150 to play");
    w.btnOK_Click();
    EXPECT_EQ(SettingsStore::storedText("SerialComm"), "1");
    EXPECT_TRUE(Module1.gblnBrumwick150);
}

// Elements 9 and 5 are both wireless key types. The first confirmation of either one runs the
// one-time assistant, so the second, with the other type, must skip it.
TEST_F(Wizard, FirstWirelessConfirmationRunsTheAssistantOnceAndStoresThePort)
{
    // The file only has to be there; the recording launcher never runs it.
    QFile assistant(programDir() + "/KorvaneAssistant");
    ASSERT_TRUE(assistant.open(QIODevice::WriteOnly));
    assistant.write("#!/bin/sh\n");
    assistant.close();
    assistant.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    frmSetInterface& w = open();
    Vb::setOptionValue(w.optInterfaceType[9], true);
    // Button 6 is port 7, the number expected below in both the registry and the module state.
    w.optComPort[6]->setChecked(true);
    boxes->expect("Finalizing Installation Files. This will take a moment...\r\nPlease Click OK To Continue.");
    w.btnOK_Click();
    EXPECT_EQ(boxes->pending(), 0);
    // With an empty list value(0) gives an empty string, so a missing start fails this check
    // instead of stopping the test run.
    EXPECT_EQ(launcher.starts.value(0), "KorvaneAssistant");
    EXPECT_TRUE(launcher.absolute);
    // The pause is recorded in milliseconds and not waited for.
    EXPECT_EQ(waits, QList<int>({ 10000 }));
    // This entry marks the assistant as done. The test for closing during the pause sets it to 0
    // to get the first-time path again.
    EXPECT_EQ(GetRegistryValue(HKEY_CURRENT_USER, PavoranKey, "fxah2").toText(), "1");
    EXPECT_EQ(GetRegistryValue(HKEY_CURRENT_USER, "Software\\Duzored", "0").toText(), "1");
    EXPECT_EQ(GetRegistryValue(HKEY_CURRENT_USER, "Software\\Duzored", "QNV_ComPort").toText(), "7");
    EXPECT_EQ(Module1.gintComPort, 7);
    EXPECT_EQ(SettingsStore::storedText("SerialComm"), "9");
    // Companions are started only from the program files that are there.
    for (const QString& start : launcher.starts.mid(1))
        EXPECT_TRUE(start.startsWith("tappenly", Qt::CaseInsensitive) || start.startsWith("Quenfoil"));

    // A second confirmation: no notice, no assistant, no pause.
    FormRegistry::instance().unload(frmMain::FormName);
    ShutDown::resetForTests();
    frmSetInterface& again = open();
    Vb::setOptionValue(again.optInterfaceType[5], true);
    again.btnOK_Click();
    // Both counts still hold the one entry from the first confirmation, which proves that the
    // second added neither a pause nor a box.
    EXPECT_EQ(waits.size(), 1);
    EXPECT_EQ(boxes->log().size(), 1);
}

TEST_F(Wizard, CancelGivesTheDisplayBackAndEndsTheProgram)
{
    // These fields hold the display mode from before the program changed it. The flag says that
    // there is something to give back.
    Module1.gblnResolutionChanged = true;
    Module1.gintSavedScreenWidth = 1280;
    Module1.gintSavedScreenHeight = 1024;
    Module1.gintSavedDisplayFrequency = 75;
    frmSetInterface& w = open();
    w.btnCancel_Click();
    EXPECT_EQ(display->switches(), QStringList({ "size 1280x1024", "refresh 75" }));
    EXPECT_EQ(processEnds, 1);
    EXPECT_EQ(LoadedMainForm(), nullptr);
    // Cancel leaves no type stored at all, which is different from storing the one for no system.
    EXPECT_FALSE(SettingsStore::storedText("SerialComm"));
}

TEST_F(Wizard, ClosingTheWizardByItsFrameIsItsCancel)
{
    open().close();
    EXPECT_EQ(processEnds, 1);
    EXPECT_EQ(LoadedMainForm(), nullptr);
}

// The frame closed during the assistant's pause is Cancel; OK must not go on into an
// ending program, whether the wizard is already gone when the pause ends or not yet.
TEST_F(Wizard, ClosingTheFrameDuringTheAssistantPauseStopsOk)
{
    // Runs both lifetimes: in the first round the closed wizard object still exists when OK
    // resumes, in the second it has been destroyed under the running handler.
    for (const bool deletedDuringPause : { false, true }) {
        SCOPED_TRACE(deletedDuringPause ? "wizard deleted during the pause" : "wizard still there");
        // Zero marks the assistant as not yet run, so each round reaches the pause whatever the
        // round before left in the store.
        SetRegistryValue(HKEY_CURRENT_USER, PavoranKey, "fxah2", std::int32_t(0));
        ShutDown::resetForTests();
        processEnds = 0;
        launcher.starts.clear();
        frmSetInterface& w = open();
        Vb::setOptionValue(w.optInterfaceType[9], true);
        boxes->expect("Finalizing Installation Files.");
        // Called from inside btnOK_Click at the point of the pause, so the close runs while OK is
        // still in progress. It replaces the hook from SetUp, so these pauses are not added to
        // waits.
        frmSetInterface::setAssistantWait([&w, deletedDuringPause](int) {
            w.close();
            // Carries out the pending deletion at once. When the hook returns, btnOK_Click is
            // running on a destroyed wizard and may not touch its members.
            if (deletedDuringPause)
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        w.btnOK_Click();
        // One end only: closing the frame ends the program, and the resumed OK must not end it a
        // second time.
        EXPECT_EQ(processEnds, 1);
        EXPECT_EQ(LoadedMainForm(), nullptr);
        // A companion in this list would mean that OK had carried on after the pause.
        for (const QString& start : launcher.starts)
            EXPECT_TRUE(start.startsWith("KorvaneAssistant")) << qPrintable(start);
        // OK writes the port only after the pause, so an empty entry shows that it stopped there.
        EXPECT_TRUE(GetRegistryValue(HKEY_CURRENT_USER, "Software\\Duzored", "QNV_ComPort").toText().isEmpty());
        // Removes the wizard left over from the first round before the next one is opened.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The setting is stored as text and the module flag starts out false, so OK has to read it before
// placing the board. A full-screen board goes to 0 and not to the projector's left edge at 15360.
TEST_F(Wizard, OkShowsTheProjectorBoardWhereTheSettingPlacesIt)
{
    Module1.gblnProjectorActive = true;
    Module1.glngSecondaryLeft = 15360;
    KeyStore::saveSetting("Quadrivo", "Settings", "FullScreenGameBoard", "True");
    open().btnOK_Click();
    EXPECT_TRUE(Module1.gblnFullScreenGameBoard);
    ASSERT_NE(LoadedProjectorForm(), nullptr);
    EXPECT_TRUE(LoadedProjectorForm()->isVisible());
    EXPECT_EQ(LoadedProjectorForm()->Left(), 0);
}

} // namespace
