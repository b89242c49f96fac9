// The exit: settings and Interface.txt written in order, companion programs ended, the
// display restored before the windows unload, one run only, and only this process.
#include "tests/game_windows/MainWindowFixture.h"

#include <QFile>
#include <QProcess>

#include "tests/game_windows/NamedProcess.h"
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include "game/shell/InterfaceFile.h"
#include "game/shell/SettingsStore.h"
#include "game/shell/ShellRoutines.h"
#include "platform/core/Processes.h"
#include "platform/core/StoreLock.h"

#include <atomic>
#include <thread>

namespace {

// A window of the exit's list that notes when it unloads.
class NotingWindow : public QWidget {
public:
    NotingWindow(QStringList* log, QString name)
        : m_log(log)
        , m_name(std::move(name))
    {
    }
    void closeEvent(QCloseEvent* event) override
    {
        *m_log << "unload " + m_name;
        QWidget::closeEvent(event);
    }

private:
    QStringList* m_log;
    QString m_name;
};

// A display that notes its switches in the same log as the windows.
class NotingDisplay final : public DisplayMode {
public:
    explicit NotingDisplay(QStringList* log)
        : m_log(log)
    {
        DisplayMode::install(this);
    }
    ~NotingDisplay() override { DisplayMode::install(nullptr); }
    Mode primaryMode() override { return { 1024, 768, 60 }; }
    bool canSwitch() override { return true; }
    bool switchSize(int w, int h) override
    {
        *m_log << QStringLiteral("size %1x%2").arg(w).arg(h);
        return true;
    }
    bool switchRefresh(int r) override
    {
        *m_log << QStringLiteral("refresh %1").arg(r);
        return true;
    }

private:
    QStringList* m_log;
};

// The program's warnings while it lives.
class WarningLog {
public:
    WarningLog()
    {
        s_lines = &m_lines;
        m_previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg && s_lines)
                *s_lines << text;
        });
    }
    ~WarningLog()
    {
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    const QStringList& lines() const { return m_lines; }

private:
    static inline QStringList* s_lines = nullptr;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

// A real process of this user with the given program name (a copy of sleep).
using Exit = MainWindowTest;

// Another writer keeps the settings store's lock longer than a show's write waits; the
// exit, off the show's path, waits for its turn and saves.
TEST_F(Exit, SavesTheSettingsBehindAWriterThatKeepsTheLockForSeconds)
{
    loadMainWindow();
    Module1.gintGameType = 2;
    Module1.gintRouting[7] = 3;
    std::atomic<bool> holding { false };
    std::thread other([&] {
        const StoreLock lock(storeDir() + "/Settings.keys");
        holding = lock.locked();
        std::this_thread::sleep_for(StoreLock::DefaultWait + std::chrono::milliseconds(500));
    });
    while (!holding)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    WarningLog warnings;
    MainForm().fileExit_Click();
    other.join();

    EXPECT_EQ(SettingsStore::storedText("Routing7"), QStringLiteral("3"));
    EXPECT_EQ(SettingsStore::storedText("GameType"), QStringLiteral("2"));
    EXPECT_TRUE(warnings.lines().isEmpty()) << warnings.lines().join('\n').toStdString();
    EXPECT_EQ(processEnds, 1);
}

// A save that fails anyway is logged; the exit asks nobody and goes on to its end.
TEST_F(Exit, SaveThatFailsIsLoggedAndTheExitGoesOn)
{
    loadMainWindow();
    const QString blocked = TestEnv::root() + "/blocked";
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    qputenv("QUADRIVO_STORE_DIR", blocked.toLocal8Bit());
    WarningLog warnings;
    MainForm().fileExit_Click();

    EXPECT_TRUE(warnings.lines().contains("Exit: the routing settings could not be saved"))
        << warnings.lines().join('\n').toStdString();
    EXPECT_TRUE(warnings.lines().contains("Exit: the settings could not be saved"));
    EXPECT_EQ(processEnds, 1);
}

TEST_F(Exit, WritesEveryKeyInOrderAndTheInterfaceLine)
{
    ASSERT_TRUE(CreateDataFolders());
    frmMain& main = loadMainWindow();
    Module1.gintComPort = 5;
    Module1.gintDMD2ComPort = 6;
    Module1.gblnBrumwick150 = true;
    Module1.gintLCDResolutions = 0;
    Module1.gintRouting[7] = 3;
    SetSendKeyPress(true);

    main.fileExit_Click();

    EXPECT_EQ(GetRegistryValue(HKEY_CURRENT_USER, PavoranKey, "sendkeypress").toText(), "0");
    EXPECT_EQ(processEnds, 1) << "the program ends normally, once";
    QFile file(InterfaceFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("5^0^6^0^0^1\r\n"));

    // The routing keys first, then the others in the exit's order; 73 keys in all.
    QStringList order;
    for (int r = 1; r <= 20; ++r)
        order << QStringLiteral("Routing%1").arg(r);
    order << SettingsStore::exitOrder();
    EXPECT_EQ(order.size(), 73);
    for (const QString& key : order)
        EXPECT_TRUE(SettingsStore::storedText(key).has_value()) << key.toStdString();
    EXPECT_EQ(*SettingsStore::storedText("Routing7"), "3");
    EXPECT_EQ(*SettingsStore::storedText("LCDResolutions"), "1");
    EXPECT_EQ(*SettingsStore::storedText("GameType"), "5");
    EXPECT_EQ(*SettingsStore::storedText("Brumwick150"), "True");
    QFile store(storeDir() + "/Settings.keys");
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(store.readAll());
    int last = -1;
    for (const QString& key : order) {
        const int at = text.indexOf(QRegularExpression("\\b" + key + "\\b", QRegularExpression::CaseInsensitiveOption));
        EXPECT_GT(at, last) << key.toStdString() << " is out of order";
        last = std::max(last, at);
    }
    // Every timer of the window is stopped.
    EXPECT_FALSE(main.tmrArrowsTimer->Enabled());
    EXPECT_FALSE(main.tmrOptionalHeaders->Enabled());
}

TEST_F(Exit, RestoresTheDisplayBeforeTheWindowsUnload)
{
    display.reset();
    QStringList log;
    NotingDisplay noting(&log);
    loadMainWindow();
    FormRegistry::instance().registerForm("frmEditor", [&log] { return new NotingWindow(&log, "frmEditor"); });
    FormRegistry::instance().registerForm("frmScreen3", [&log] { return new NotingWindow(&log, "frmScreen3"); });
    FormRegistry::instance().form("frmEditor");
    FormRegistry::instance().form("frmScreen3");
    Module1.gblnResolutionChanged = true;
    Module1.gintSavedScreenWidth = 1280;
    Module1.gintSavedScreenHeight = 1024;
    Module1.gintSavedDisplayFrequency = 75;

    MainForm().fileExit_Click();

    EXPECT_EQ(log, QStringList({ "size 1280x1024", "refresh 75", "unload frmEditor", "unload frmScreen3" }));
}

TEST_F(Exit, AClosingDuringOrAfterTheExitDoesNotRunItAgain)
{
    frmMain& main = loadMainWindow();
    main.fileExit_Click();
    EXPECT_EQ(processEnds, 1);
    main.close(); // the window closing at the very end
    main.fileExit_Click();
    EXPECT_EQ(processEnds, 1);
}

TEST_F(Exit, ClosingTheMainWindowReleasesTheTransceiverFirst)
{
    frmMain& main = loadMainWindow();
    ASSERT_TRUE(main.kvTransceiver);
    main.close();
    EXPECT_FALSE(main.kvTransceiver);
    EXPECT_EQ(processEnds, 1);
    EXPECT_EQ(GetRegistryValue(HKEY_CURRENT_USER, PavoranKey, "sendkeypress").toText(), "0");
}

TEST_F(Exit, EndsTheCompanionProgramsByExactNameAndNothingElse)
{
    ShutDown::setCompanionEnder({}); // the real ending: both programs here are the test's own
    NamedProcess tappenly("Tappenly");
    NamedProcess other("TappenlyHelper");
    loadMainWindow();
    ASSERT_GT(IsProcessRunning("Tappenly.exe"), 0);
    MainForm().fileExit_Click();
    EXPECT_FALSE(tappenly.running());
    EXPECT_TRUE(other.running(50));
}

TEST_F(Exit, ExternalControllerGetsNothingWithTheLineClosedAndTheLoadedFormsUnload)
{
    Module1.gintSerialComm = ExternalController;
    loadMainWindow();
    Module1.gblnProjectorActive = true;
    ProjectorForm();
    MainForm().fileExit_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(FormRegistry::instance().isLoaded("frmFSMain"));
    EXPECT_FALSE(FormRegistry::instance().isLoaded("frmPlayerNames"));
}

} // namespace
