/*
 * Runs the game's real windows in a test while replacing what reaches outside the program. SetUp
 * resets the global state and then installs hooks that write into the fixture's members, so a test
 * drives a window and afterwards reads those members. The hooks are global and capture the
 * fixture, so TearDown has to clear them before it is destroyed. It does that only after the
 * windows are gone, because a closing window may still use them. Derived fixtures call the base
 * SetUp first and the base TearDown last.
 */
#pragma once
// A fresh run of the game for each test: empty folders and store, a fresh module state
// and window registry, recording media players, a scripted transceiver device layer,
// scripted message boxes, a fake display, and an exit that does not end the test.
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>
#include <memory>

#include "game/presentation/MediaPlayerRecording.h"
#include "game/presentation/frmFSMain.h"
#include "game/shell/MainWindowServices.h"
#include "game/shell/ModuleState.h"
#include "game/shell/ShutDown.h"
#include "game/shell/frmMain.h"
#include "platform/core/Paths.h"
#include "platform/ui/FormRegistry.h"
#include "tests/common/ScriptedUi.h"
#include "tests/common/TestEnv.h"
#include "tests/common/ScriptedHidDevices.h"
#include "transceiver/Transceiver.h"

class MainWindowTest : public FreshFoldersTest {
protected:
    void SetUp() override
    {
        FreshFoldersTest::SetUp();
        ResetModuleState();
        FormRegistry::instance().reset();
        ShutDown::resetForTests();
        ShutDown::setProcessEnder([this] { ++processEnds; });
        ShutDown::setCompanionEnder([this](const QString& name) { companionEnds << name; });
        MainWindowServices::setPlayerFactory(
            [this](const QString& name) { return std::make_unique<RecordingMediaPlayer>(name, &mediaLog); });
        // Every transceiver is built on the same scripted devices, so a test can script them
        // before the window asks for one. The count shows whether one was made at all.
        MainWindowServices::setTransceiverFactory([this] {
            ++transceiversMade;
            return std::make_unique<Transceiver>(devices);
        });
        MainWindowServices::setUrlOpener([this](const QUrl& url) {
            openedUrls << url;
            return true;
        });
        display = std::make_unique<FakeDisplay>(DisplayMode::Mode { 1024, 768, 60 });
        boxes = std::make_unique<ScriptedMessageBoxes>();
        dialogs = std::make_unique<ScriptedDialogs>();
        // Comes after the module reset, which would overwrite it. Tests that need another type set
        // it themselves.
        Module1.gintSerialComm = NoSystem;
        Module1.gintPictureSource = 2;
    }

    void TearDown() override
    {
        // Windows go first, while the hooks and fakes they may call are still in place. Deletions
        // that Qt has put off are then carried out, so no window outlives this test.
        FormRegistry::instance().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ShutDown::setProcessEnder({});
        ShutDown::setCompanionEnder({});
        ShutDown::resetForTests();
        MainWindowServices::setPlayerFactory({});
        MainWindowServices::setTransceiverFactory({});
        MainWindowServices::setUrlOpener({});
        dialogs.reset();
        boxes.reset();
        display.reset();
        ResetModuleState();
    }

    // Makes the main window and runs its load (the first showing).
    frmMain& loadMainWindow()
    {
        frmMain& main = MainForm();
        main.Show();
        return main;
    }

    // The cast is not checked. It holds because the factory set above makes only recording
    // players.
    RecordingMediaPlayer* player(MediaPlayer* p) { return static_cast<RecordingMediaPlayer*>(p); }

    ScriptedHidDevices devices;
    QStringList mediaLog;
    QList<QUrl> openedUrls;
    int processEnds = 0;
    QStringList companionEnds;
    int transceiversMade = 0;
    std::unique_ptr<FakeDisplay> display;
    std::unique_ptr<ScriptedMessageBoxes> boxes;
    std::unique_ptr<ScriptedDialogs> dialogs;
};
