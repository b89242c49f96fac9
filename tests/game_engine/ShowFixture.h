#pragma once
// A fresh game for each show test: empty folders and store, a fresh module state and
// window registry, recording media players, scripted message boxes and dialogs, no
// hardware, an exact text measurer, and the main window loaded with the projector board.
// Helpers drive the window the way the operator does: clicks, keys, the timers' ticks.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <memory>

#include "game/engine/GameFlowState.h"
#include "game/engine/ShowQuestionFit.h"
#include "game/presentation/MediaPlayerRecording.h"
#include "game/presentation/frmFSMain.h"
#include "game/shell/InterfaceType.h"
#include "game/shell/MainWindowServices.h"
#include "game/shell/ModuleState.h"
#include "game/shell/ShellRoutines.h"
#include "game/shell/ShutDown.h"
#include "game/shell/frmMain.h"
#include "platform/core/KeyStore.h"
#include "platform/core/Paths.h"
#include "platform/ui/ClickFromCode.h"
#include "platform/ui/FormRegistry.h"
#include "tests/common/KeyPresses.h"
#include "tests/common/ScriptedHidDevices.h"
#include "tests/common/ScriptedUi.h"
#include "tests/common/TestEnv.h"
#include "tests/common/VirtualClock.h"
#include "transceiver/Transceiver.h"

// Every point of size is 10 twips wide and 20 high: the fit depends on the label only.
class FixedMeasurer final : public TextMeasurer {
public:
    QSizeF measure(const FitFont&, int pointSize, const QString&, double) const override
    {
        return { pointSize * 10.0, pointSize * 20.0 };
    }
};

// A window of the registry while it is loaded (nullptr otherwise), without loading it.
inline QWidget* LoadedWindow(const QString& name)
{
    return FormRegistry::instance().loaded(name);
}

// Whether the keystroke program's "sendkeypress" switch holds value.
inline bool SendKeyPressIs(int value)
{
    const KeyStore::Value v = GetRegistryValue(HKEY_CURRENT_USER, PavoranKey, QStringLiteral("sendkeypress"));
    return v.type == KeyStore::Value::Type::Number && v.number == value;
}

class ShowTest : public FreshFoldersTest {
protected:
    void SetUp() override
    {
        FreshFoldersTest::SetUp();
        ResetModuleState();
        FormRegistry::instance().reset();
        ShutDown::resetForTests();
        ShutDown::setProcessEnder([] {});
        ShutDown::setCompanionEnder([](const QString&) {});
        MainWindowServices::setPlayerFactory(
            [this](const QString& name) { return std::make_unique<RecordingMediaPlayer>(name, &mediaLog); });
        MainWindowServices::setTransceiverFactory([this] { return std::make_unique<Transceiver>(devices); });
        boxes = std::make_unique<ScriptedMessageBoxes>();
        dialogs = std::make_unique<ScriptedDialogs>();
        Show::SetTextMeasurer(&measurer);
        Module1.gintSerialComm = NoSystem;
        Module1.gintPictureSource = 2;
        Module1.gblnProjectorActive = true;
    }

    void TearDown() override
    {
        FormRegistry::instance().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_clock.reset();
        Show::SetTextMeasurer(nullptr);
        ShutDown::setProcessEnder({});
        ShutDown::setCompanionEnder({});
        ShutDown::resetForTests();
        MainWindowServices::setPlayerFactory({});
        MainWindowServices::setTransceiverFactory({});
        dialogs.reset();
        boxes.reset();
        ResetModuleState();
    }

    // Loads the window and gives every piece frame a picture of its own colour, so the
    // squares tell which frame they show.
    frmMain& load()
    {
        frmMain& main = MainForm();
        main.Show();
        const QColor colours[] = { Qt::red, Qt::darkRed, Qt::yellow, Qt::darkYellow, Qt::green, Qt::darkGreen };
        Controls::ImageControl* frames[] = { main.imgXa, main.imgXb, main.imgOa, main.imgOb, main.imgTa, main.imgTb };
        for (int i = 0; i < 6; ++i)
            frames[i]->setPicture(solid(colours[i]));
        main.imgBkgnd->setPicture(solid(Qt::white));
        mediaLog.clear();
        return main;
    }

    static QPixmap solid(const QColor& colour)
    {
        QImage image(10, 10, QImage::Format_RGB32);
        image.fill(colour);
        return QPixmap::fromImage(image);
    }

    static bool shows(const Controls::ImageControl* image, const Controls::ImageControl* frame)
    {
        return image->Picture().toImage() == frame->Picture().toImage();
    }

    // A game set of count questions "Question n" / "Answer n" in the program's sets folder.
    QString writeGameSet(int count, const QString& name = QStringLiteral("Show.txt"))
    {
        const QString folder = programDir() + QStringLiteral("/Trivia Sets");
        QDir().mkpath(folder);
        const QString path = folder + QLatin1Char('/') + name;
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        for (int i = 1; i <= count; ++i)
            file.write(QStringLiteral("Question %1\r\nAnswer %1\r\nT#Arial#36#True#False#255#\r\n").arg(i).toLatin1());
        return path;
    }

    // A Trivia game (type 3, 4 or 5) with a set of count questions, Auto Continue by its
    // list index (0..2: 3 to 5 seconds, 3: the operator advances), the first question up.
    frmMain& startTriviaGame(int gameType, int autoContinueIndex, int players = 2, int count = 10)
    {
        frmMain& main = load();
        select(main.optGameType[gameType - 1]);
        select(main.optPlayers[players - 2]);
        Vb::setListIndex(main.cboAutoContinue, autoContinueIndex);
        loadSet(main, writeGameSet(count));
        click(main.btnStart);
        return main;
    }

    // A set of a sound, a picture and a text question in the program's sets folder, its
    // media in place.
    QString writeMixedSet(const QString& name = QStringLiteral("Mixed.txt"))
    {
        const QString folder = programDir() + QStringLiteral("/Trivia Sets");
        QDir().mkpath(folder);
        const QString song = programDir() + QStringLiteral("/song.wav");
        QFile clip(song);
        clip.open(QIODevice::WriteOnly);
        clip.write("x");
        clip.close();
        const QString picture = folder + QStringLiteral("/still.bmp");
        QImage(8, 8, QImage::Format_RGB32).save(picture, "BMP");
        const QString path = folder + QLatin1Char('/') + name;
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write((song + QStringLiteral("\r\nThe song\r\nS\r\n") + picture
            + QStringLiteral("\r\nThe picture\r\nP\r\nQuestion 3\r\nAnswer 3\r\nT#Arial#36#True#False#255#\r\n"))
                       .toLatin1());
        return path;
    }

    // "Load": the file dialog answers with the set.
    void loadSet(frmMain& main, const QString& path)
    {
        dialogs->answerFile(ScriptedDialogs::chosen({ path }));
        click(main.btnSelectGame);
    }

    static void click(QAbstractButton* button)
    {
        ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString() << " is disabled";
        button->click();
    }
    static void select(QRadioButton* option) { Vb::setOptionValue(option, true); }

    // A typed character, delivered as the keyboard delivers it.
    static void type(QWidget* window, int keyAscii)
    {
        Qt::KeyboardModifiers mods = Qt::NoModifier;
        int key = keyAscii;
        QString text(QChar(static_cast<char16_t>(keyAscii)));
        if (keyAscii == 13) {
            key = Qt::Key_Return;
            text = QStringLiteral("\r");
        } else if (keyAscii == 8) {
            key = Qt::Key_Backspace;
            text = QStringLiteral("\b");
        } else if (keyAscii >= 1 && keyAscii <= 26) {
            key = Qt::Key_A + keyAscii - 1;
            mods = Qt::ControlModifier;
            text = QString(QChar(static_cast<char16_t>(keyAscii)));
        } else if (keyAscii >= 'a' && keyAscii <= 'z') {
            key = Qt::Key_A + keyAscii - 'a';
        }
        pressKey(keyboardTarget(window), key, text, mods);
    }
    static void typeText(QWidget* window, const char* text)
    {
        for (const char* p = text; *p; ++p)
            type(window, static_cast<unsigned char>(*p));
    }

    // The claim's animations to their end: the flips of both boards, then the six flashes.
    static void runClaimAnimations(frmMain& main)
    {
        for (int i = 0; i < 50 && main.tmrFlipPlayerPiece->Enabled(); ++i)
            main.tmrFlipPlayerPiece->fire();
        if (frmFSMain* fs = LoadedProjectorForm())
            for (int i = 0; i < 50 && fs->tmrFSFlipPlayerPiece->Enabled(); ++i)
                fs->tmrFSFlipPlayerPiece->fire();
        for (int i = 0; i < 6 && main.tmrAnswer->Enabled(); ++i)
            main.tmrAnswer->fire();
    }

    QStringList eventSounds() const
    {
        QStringList files;
        for (const QString& line : mediaLog)
            if (line.startsWith(QStringLiteral("EventPlayer file ")))
                files << line.mid(17).section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
        return files;
    }

    // The timers' virtual clock (made on first use, before load(): a timer already
    // running on the event loop stays there).
    VirtualClock& clock()
    {
        if (!m_clock)
            m_clock = std::make_unique<VirtualClock>();
        return *m_clock;
    }

    ScriptedHidDevices devices;
    QStringList mediaLog;
    FixedMeasurer measurer;
    std::unique_ptr<ScriptedMessageBoxes> boxes;
    std::unique_ptr<ScriptedDialogs> dialogs;

private:
    std::unique_ptr<VirtualClock> m_clock;
};
