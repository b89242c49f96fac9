// The sound-effect table window: picking, deleting, previewing, importing, exporting and
// the save on close, with scripted dialogs and boxes.
#include "game/presentation/MediaPlayerRecording.h"
#include "game/presentation/Playback.h"
#include "game/presentation/SoundSetFile.h"
#include "game/presentation/frmSoundEffects.h"
#include "game/shell/ModuleState.h"
#include "game/shell/ShellRoutines.h"
#include "platform/ui/FormRegistry.h"
#include "tests/common/KeyPresses.h"
#include "tests/common/ScriptedUi.h"
#include "tests/common/TestEnv.h"
#include "tests/common/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Drives the sound-effect table window through its handlers and checks the grid, the shared table
// Module1.gstrSoundEffects and the saved file against each other. Columns 1 to 3 are the sets;
// rows 1 to 7 show entries 1 to 7, and rows 8 to 33 show entries 9 to 34, so entry 8 is in the
// table but not in the grid. The window fills its grid from the table when it is built, so entries
// must be set before that. Answers for dialogs and message boxes must be queued before the step
// that opens them.
class SoundEffectsWindowTest : public FreshFoldersTest {
protected:
    void SetUp() override
    {
        FreshFoldersTest::SetUp();
        ResetModuleState();
        CreateDataFolders();
        QDir().mkpath(programDir() + QStringLiteral("/Sound Effects"));
        // One entry near each end of the table, set before the window is built so that the grid
        // shows them from the start.
        Module1.gstrSoundEffects[1][1] = QStringLiteral("C:\\Show\\ring.wav");
        Module1.gstrSoundEffects[3][34] = QStringLiteral("C:\\Show\\zed.mp3");
        // Previews go to this one recording player. Playback is given the address of m_players, so
        // TearDown takes it back before the fixture goes.
        m_players.EventPlayer = &m_event;
        Playback::usePlayers(&m_players);
        m_window = std::make_unique<frmSoundEffects>();
    }
    void TearDown() override
    {
        m_window.reset();
        Playback::usePlayers(nullptr);
    }
    // The cell must hold an item, because QTableWidget::item gives null for a cell that was never
    // filled.
    QString cell(int row, int col) { return m_window->Grid1->item(row, col)->text(); }
    // Runs one pick from start to end. The answer is queued first because the dialog opens inside
    // Grid1_DblClick, and the cell is made current first because the handler takes no position of
    // its own.
    void pick(int row, int col, const QString& path)
    {
        m_dialogs.answerFile(ScriptedDialogs::chosen({ path }));
        m_window->Grid1->setCurrentCell(row, col);
        m_window->Grid1_DblClick();
    }

    ScriptedDialogs m_dialogs;
    ScriptedMessageBoxes m_boxes;
    // Declared before m_event, which writes to it, so that it is destroyed after the player.
    QStringList m_log;
    RecordingMediaPlayer m_event { QStringLiteral("EventPlayer"), &m_log };
    MediaPlayerSet m_players;
    std::unique_ptr<frmSoundEffects> m_window;
};

TEST_F(SoundEffectsWindowTest, LoadShowsHeadingsNamesAndThePlaceholder)
{
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Quadrivo Pro"));
    EXPECT_EQ(cell(0, 2), QStringLiteral("Media Set 2"));
    EXPECT_EQ(cell(7, 0), QStringLiteral("Question Reveal"));
    // The 26 letter rows run from 8 to 33. Each stands one below its entry number, so key A in row
    // 8 is entry 9.
    EXPECT_EQ(cell(8, 0), QStringLiteral("A Key"));
    EXPECT_EQ(cell(33, 0), QStringLiteral("Z Key"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("ring.wav"));
    EXPECT_EQ(cell(33, 3), QStringLiteral("zed.mp3")) << "row of key Z shows entry 34";
    EXPECT_EQ(cell(2, 1), frmSoundEffects::EmptyCellText);
    // The window opens on the first cell that is not a heading; a later test double-clicks a new
    // window without choosing a cell and relies on this.
    EXPECT_EQ(m_window->Grid1->currentRow(), 1);
    EXPECT_EQ(m_window->Grid1->currentColumn(), 1);
    EXPECT_TRUE(m_window->bPreview->isCheckable());
}

TEST_F(SoundEffectsWindowTest, DoubleClickStoresThePickBySetAndEntry)
{
    // The cases lie on both sides of the missing entry: row 7 still maps to entry 7, while row 8
    // maps to entry 9 and row 33 to entry 34.
    const struct {
        int row, col, set, entry;
    } cases[] = { { 8, 2, 2, 9 }, { 7, 1, 1, 7 }, { 33, 3, 3, 34 }, { 1, 3, 3, 1 } };
    for (const auto& c : cases) {
        // Row and column go into the name, as r8c2.mp4 for row 8, column 2, so a pick stored in
        // the wrong place shows up. The table keeps the whole path and the cell only the file
        // name.
        const QString path = QStringLiteral("/media/show/r%1c%2.mp4").arg(c.row).arg(c.col);
        pick(c.row, c.col, path);
        EXPECT_EQ(Module1.gstrSoundEffects[c.set][c.entry], path) << c.row << "," << c.col;
        EXPECT_EQ(cell(c.row, c.col), QStringLiteral("r%1c%2.mp4").arg(c.row).arg(c.col));
    }
    EXPECT_EQ(Module1.gstrSoundEffects[1][8], QString()) << "entry 8 has no row";
}

TEST_F(SoundEffectsWindowTest, DialogStartsInSoundEffectsThenInTheLastFolder)
{
    pick(8, 1, QStringLiteral("/elsewhere/cues/a.wav"));
    pick(9, 1, QStringLiteral("/elsewhere/cues/b.wav"));
    m_dialogs.answerFile(ScriptedDialogs::cancelled());
    m_window->Grid1->setCurrentCell(10, 1);
    m_window->Grid1_DblClick();
    const auto& requests = m_dialogs.fileRequests();
    // Stops the test here if a dialog did not open, since the lines below index into the list.
    ASSERT_EQ(requests.size(), 3);
    EXPECT_TRUE(requests[0].initialFolder.endsWith(QStringLiteral("/Sound Effects")));
    // The second dialog starts in the folder of the first pick, kept with its closing slash.
    EXPECT_EQ(requests[1].initialFolder, QStringLiteral("/elsewhere/cues/"));
    EXPECT_EQ(requests[0].filters.size(), 10);
    EXPECT_EQ(requests[0].filters[0].second,
        QStringLiteral("*.wav;*.mp3;*.wma;*.bmp;*.jpg;*.avi;*.mpg;*.mpeg;*.mov;*.mp4;*.3gp"));
    EXPECT_EQ(cell(10, 1), frmSoundEffects::EmptyCellText) << "a cancel changes nothing";

    // The last folder is remembered by the window, not across windows: a new one starts in Sound
    // Effects again.
    m_window.reset();
    m_window = std::make_unique<frmSoundEffects>();
    m_dialogs.answerFile(ScriptedDialogs::cancelled());
    m_window->Grid1_DblClick();
    EXPECT_TRUE(m_dialogs.fileRequests().last().initialFolder.endsWith(QStringLiteral("/Sound Effects")));
}

TEST_F(SoundEffectsWindowTest, PreviewPlaysOnlyWhileTheButtonIsDown)
{
    m_window->Grid1->setCurrentCell(1, 1);
    // With the button up, a click on a filled cell must leave the log empty.
    m_window->Grid1_Click();
    EXPECT_TRUE(m_log.isEmpty());
    m_window->bPreview->setChecked(true);
    m_window->Grid1_Click();
    m_window->Grid1->setCurrentCell(33, 3);
    // Key code 13 plays the current cell just as a click does.
    m_window->Grid1_KeyDown(13);
    // Each preview logs two lines, the position set to 0 and then the file. The exact list also
    // shows that the earlier click, made with the button up, added nothing.
    EXPECT_EQ(m_log,
        (QStringList { "EventPlayer position 0", "EventPlayer file C:\\Show\\ring.wav", "EventPlayer position 0",
            "EventPlayer file C:\\Show\\zed.mp3" }));
}

TEST_F(SoundEffectsWindowTest, DeleteEmptiesTheEntryOnlyWhenTheWindowCloses)
{
    m_window->Grid1->setCurrentCell(1, 1);
    // Key code 46 clears the cell's text only; the table keeps the path until the window is left,
    // which is what lets an import bring the name back.
    m_window->Grid1_KeyDown(46);
    EXPECT_EQ(cell(1, 1), QString());
    EXPECT_EQ(Module1.gstrSoundEffects[1][1], QStringLiteral("C:\\Show\\ring.wav"));
    m_window->btnSaveExit_Click();
    EXPECT_EQ(Module1.gstrSoundEffects[1][1], QString());
    EXPECT_EQ(Module1.gstrSoundEffects[3][34], QStringLiteral("C:\\Show\\zed.mp3"));
    EXPECT_TRUE(m_log.contains(QStringLiteral("EventPlayer stop")));
    // Starts empty, so whatever it holds afterwards came from the file. The 102 lines are 3 sets
    // of 34 entries.
    SoundEffectTable onDisk {};
    EXPECT_EQ(SoundSetFile::apply(readAll(SoundSetFile::soundsDatPath()), onDisk), 102);
    EXPECT_EQ(onDisk[1][1], QString());
    EXPECT_EQ(onDisk[3][34], QStringLiteral("C:\\Show\\zed.mp3"));
}

TEST_F(SoundEffectsWindowTest, EveryWayOutAppliesTheDeletesSavesAndStopsThePreview)
{
    const struct {
        const char* way;
        // Takes the window by reference, so one list can cover a button, a menu action, a plain
        // close and a key press.
        std::function<void(frmSoundEffects&)> leave;
    } ways[] = {
        { "Save and Exit", [](frmSoundEffects& w) { w.btnSaveExit->click(); } },
        { "menu item", [](frmSoundEffects& w) { w.mnuSave->trigger(); } },
        { "close box", [](frmSoundEffects& w) { w.close(); } },
        { "Esc in the grid", [](frmSoundEffects& w) { pressKey(w.Grid1, Qt::Key_Escape); } },
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        // The round before has emptied this entry, and its saved file would satisfy the checks
        // below. Restoring the one and removing the other makes each round prove its own way out.
        Module1.gstrSoundEffects[1][1] = QStringLiteral("C:\\Show\\ring.wav");
        QFile::remove(SoundSetFile::soundsDatPath());
        m_log.clear();
        // The window lives on the stack, so closing may only hide it; it is still asked for its
        // visibility after it has been left.
        frmSoundEffects window;
        window.show();
        window.Grid1->setCurrentCell(1, 1);
        pressKey(window.Grid1, Qt::Key_Delete);
        window.bPreview->setChecked(true);
        window.Grid1->setCurrentCell(33, 3);
        window.Grid1_Click();
        // Without a preview under way, the stop checked below would prove little.
        ASSERT_TRUE(m_log.contains(QStringLiteral("EventPlayer file C:\\Show\\zed.mp3")));
        // Cleared so that the stop found later can only come from leaving the window.
        m_log.clear();

        way.leave(window);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(Module1.gstrSoundEffects[1][1], QString());
        EXPECT_TRUE(m_log.contains(QStringLiteral("EventPlayer stop")));
        SoundEffectTable onDisk {};
        EXPECT_EQ(SoundSetFile::apply(readAll(SoundSetFile::soundsDatPath()), onDisk), 102);
        EXPECT_EQ(onDisk[1][1], QString());
        EXPECT_EQ(onDisk[3][34], QStringLiteral("C:\\Show\\zed.mp3"));
    }
}

TEST_F(SoundEffectsWindowTest, CancelledImportShowsTheNamesAgainSoADeleteIsUndone)
{
    // The delete is still only in the grid at this point. The import handler fills the grid from
    // the table even after a cancel, so the name returns and the close has nothing to remove.
    m_window->Grid1->setCurrentCell(1, 1);
    m_window->Grid1_KeyDown(46);
    m_dialogs.answerFile(ScriptedDialogs::cancelled());
    m_window->btnImport_Click();
    EXPECT_EQ(cell(1, 1), QStringLiteral("ring.wav"));
    EXPECT_EQ(cell(2, 1), QString()) << "no placeholder after an import";
    m_window->close();
    EXPECT_EQ(Module1.gstrSoundEffects[1][1], QStringLiteral("C:\\Show\\ring.wav"));
}

TEST_F(SoundEffectsWindowTest, ExportWritesTheSameBytesAsSoundsDat)
{
    const QString exported = TestEnv::root() + QStringLiteral("/exported.dat");
    m_dialogs.answerFile(ScriptedDialogs::chosen({ exported }));
    m_window->btnExport_Click();
    // A false value here means the dialog was asked for as a save dialog.
    EXPECT_EQ(m_dialogs.fileRequests().last().open, false);
    // The menu item writes Sounds.dat from the same table, so the two files can be compared byte
    // for byte.
    m_window->mnuSave->trigger();
    EXPECT_EQ(readAll(exported), readAll(SoundSetFile::soundsDatPath()));
    EXPECT_EQ(readAll(exported).count("\r\n"), 102);
}

TEST_F(SoundEffectsWindowTest, ImportReadsAWholeFileAndReportsAMissingOrShortOne)
{
    m_dialogs.answerFile(ScriptedDialogs::chosen({ QStringLiteral(QUADRIVO_TEST_DATA_DIR "/Sounds-full.dat") }));
    m_window->btnImport_Click();
    EXPECT_EQ(cell(8, 2), QStringLiteral("Caf\u00e9 A.wav")) << "row of key A shows entry 9";
    EXPECT_EQ(cell(33, 3), QStringLiteral("s3e34.wav"));

    m_dialogs.answerFile(ScriptedDialogs::chosen({ TestEnv::root() + QStringLiteral("/none.dat") }));
    m_boxes.expect(QStringLiteral("File not found: \r\n") + TestEnv::root() + QStringLiteral("/none.dat"));
    m_window->btnImport_Click();

    // The full import above gave this entry a name, so a refreshed grid would show it again. The
    // cell staying empty proves that the failed import left the grid alone.
    m_window->Grid1->setCurrentCell(1, 1);
    m_window->Grid1_KeyDown(46);
    m_dialogs.answerFile(ScriptedDialogs::chosen({ QStringLiteral(QUADRIVO_TEST_DATA_DIR "/Sounds-50.dat") }));
    m_boxes.expect(QStringLiteral("Procedure: btnImportSoundFiles"));
    m_window->btnImport_Click();
    EXPECT_EQ(m_boxes.pending(), 0);
    EXPECT_EQ(cell(1, 1), QString()) << "the grid is not refreshed after the error";
}

// A file that fails part-way is reported and leaves every entry as it was, so the
// close that follows saves the table the operator had.
TEST_F(SoundEffectsWindowTest, AnImportThatFailsChangesNothingOfTheTable)
{
    // Gives all 102 entries a text of their own, so that a single changed or moved entry makes the
    // comparison with the copy fail.
    for (int s = 1; s <= 3; ++s)
        for (int e = 1; e <= 34; ++e)
            Module1.gstrSoundEffects[s][e] = QStringLiteral("/show/before %1 %2.wav").arg(s).arg(e);
    const SoundEffectTable before = Module1.gstrSoundEffects;
    m_dialogs.answerFile(ScriptedDialogs::chosen({ QStringLiteral(QUADRIVO_TEST_DATA_DIR "/Sounds-50.dat") }));
    m_boxes.expect(QStringLiteral("Error Number: 62\r\nDescription: Input past end of file"));
    m_window->btnImport_Click();
    EXPECT_EQ(m_boxes.pending(), 0);
    EXPECT_EQ(Module1.gstrSoundEffects, before);
    m_window->close();
    SoundEffectTable onDisk {};
    EXPECT_EQ(SoundSetFile::apply(readAll(SoundSetFile::soundsDatPath()), onDisk), 102);
    EXPECT_EQ(onDisk[2][16], QStringLiteral("/show/before 2 16.wav"));
}

// A path line far longer than any path is cut, and the lines after it import as usual.
TEST_F(SoundEffectsWindowTest, AnImportWithALineFarPastAnyPathLoadsWhole)
{
    // Splitting at the line feed leaves the carriage return on each piece, which is why the
    // replacement line ends in one too.
    QList<QByteArray> lines = fixture("Sounds-full.dat").split('\n');
    for (const qsizetype length : { qsizetype(6000), qsizetype(5) << 20 }) {
        SCOPED_TRACE(length);
        // Index 1 is the second line, thus set 1, entry 2.
        lines[1] = "C:\\" + QByteArray(length, 'w') + "\r";
        const QString file = TestEnv::root() + QStringLiteral("/long.dat");
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_TRUE(out.write(lines.join('\n')) > 0);
        // Closed before the import reads it, as buffered bytes might otherwise not be in the file
        // yet.
        out.close();
        m_dialogs.answerFile(ScriptedDialogs::chosen({ file }));
        m_window->btnImport_Click();
        EXPECT_EQ(m_boxes.log().size(), 0);
        // The cut leaves 4096 characters: the 3 of the drive prefix and 4093 of the filler.
        EXPECT_EQ(Module1.gstrSoundEffects[1][2], QStringLiteral("C:\\") + QString(4093, QLatin1Char('w')));
        EXPECT_EQ(Module1.gstrSoundEffects[1][3], QStringLiteral("C:\\Show\\s1e03.wav"));
        EXPECT_EQ(Module1.gstrSoundEffects[3][34], QStringLiteral("C:\\Show\\s3e34.wav"));
    }
}

TEST_F(SoundEffectsWindowTest, GrabOfTheTable)
{
    Module1.gstrSoundEffects[2][9] = QStringLiteral("C:\\Show\\Fanfare.wav");
    // The window built in SetUp filled its grid before this entry was set, so a new one is needed
    // to show it.
    m_window.reset();
    m_window = std::make_unique<frmSoundEffects>();
    m_window->show();
    EXPECT_TRUE(m_window->grab().save(QStringLiteral(QUADRIVO_GRAB_DIR "/sound-effects.png")));
    m_window->hide();
}
} // namespace
