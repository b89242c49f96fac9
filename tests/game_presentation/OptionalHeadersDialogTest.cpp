// The Optional Headers dialog: taking the lines, Headers.txt, cancel, header files, font
// and colour, with scripted dialogs and boxes.
#include "game/presentation/HeaderFile.h"
#include "game/presentation/MediaSetupRoutines.h"
#include "game/presentation/OptionalHeaders.h"
#include "game/presentation/frmOptionalHeaders.h"
#include "game/shell/FormControls.h"
#include "game/shell/ModuleState.h"
#include "game/shell/SettingsStore.h"
#include "game/shell/ShellRoutines.h"
#include "platform/ui/FormRegistry.h"
#include "tests/common/NamedPipe.h"
#include "tests/common/ScriptedUi.h"
#include "tests/common/TestEnv.h"
#include "tests/common/TestFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {
// Clicks through the optional headers dialog by calling its handlers directly, then compares three
// places that can differ: the Module1 table and flags used by the header rotation, the text in
// Headers.txt or a chosen file, and the boxes themselves. SetUp starts from new folders, reset
// module state and a shown frmMain, which the dialog disables while it is open. File, font and
// colour dialogs and message boxes get their answers from scripts, so an answer has to be queued
// before the click that needs it. TearDown resets the form registry, so no dialog carries its
// boxes into the next test.
class OptionalHeadersDialogTest : public FreshFoldersTest {
protected:
    void SetUp() override
    {
        FreshFoldersTest::SetUp();
        ResetModuleState();
        CreateDataFolders();
        FormRegistry& forms = FormRegistry::instance();
        forms.reset();
        // A plain widget is enough for the main form, since these tests look only at whether it is
        // enabled.
        forms.registerForm(QStringLiteral("frmMain"), [] {
            auto* w = new QWidget;
            w->setObjectName(QStringLiteral("frmMain"));
            return w;
        });
        // mainEnabled() dereferences the loaded form without a check, so frmMain has to exist
        // before a test asks.
        forms.form(QStringLiteral("frmMain"))->show();
        // Starts as true so that unticking chkBaseImage in a test is a visible change.
        Module1.gblnShowBaseHeader = true;
    }
    void TearDown() override { FormRegistry::instance().reset(); }
    frmOptionalHeaders& dialog() { return OptionalHeadersDialog::Form(); }
    QLineEdit* box(int i) { return dialog().txtOptionalHeader[i]; }
    bool mainEnabled() { return FormRegistry::instance().loaded(QStringLiteral("frmMain"))->isEnabled(); }
    // Parses the file anew at each call, so take it after the click that writes.
    HeaderFile::Parsed headersTxt() { return HeaderFile::parse(readAll(HeaderFile::headersTxtPath())); }

    // Answers are queued here with the answer functions, and fileRequests() and fontRequests()
    // keep what the dialog asked for.
    ScriptedDialogs m_dialogs;
    // expect() queues a box with its answer, pending() counts those still to come and log() holds
    // those shown.
    ScriptedMessageBoxes m_boxes;
};

TEST_F(OptionalHeadersDialogTest, OkTakesTheLeadingLinesAndWritesAllFourBoxes)
{
    OptionalHeadersDialog::Open();
    EXPECT_FALSE(mainEnabled());
    EXPECT_TRUE(dialog().isVisible());
    // The blanks tell the two targets apart: the table gets the trimmed "Welcome", the file keeps
    // the text as typed.
    box(0)->setText(QStringLiteral("  Welcome  "));
    // Box 1 stays empty between two filled ones. Only the unbroken run from box 0 counts, so the
    // count is 1, yet the file still receives "Third" in slot 2.
    box(2)->setText(QStringLiteral("Third"));
    dialog().chkBaseImage->setChecked(false);
    dialog().btnOK_Click();

    EXPECT_TRUE(mainEnabled());
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(Module1.gintOptionalHeaderCount, 1);
    EXPECT_TRUE(Module1.gblnOptionalHeaders);
    EXPECT_EQ(Module1.gudtOptionalHeaders[0].Text, QStringLiteral("Welcome"));
    EXPECT_EQ(Module1.gudtOptionalHeaders[0].ForeColor, QStringLiteral("65535"));
    EXPECT_FALSE(Module1.gblnShowBaseHeader);
    EXPECT_EQ(SettingsStore::storedText(QStringLiteral("ShowBaseHeader")), QStringLiteral("False"));
    const HeaderFile::Parsed file = headersTxt();
    // A slot is empty when its line could not be read, so it is tested before it is dereferenced.
    ASSERT_TRUE(file.lines[2]);
    EXPECT_EQ(file.lines[0]->Text, QStringLiteral("  Welcome  "));
    EXPECT_EQ(file.lines[2]->Text, QStringLiteral("Third"));

    // A restart within six hours takes the same single line.
    ResetModuleState();
    // The table was just reset, so the count can come only from the file. Passing a time 3600
    // seconds ahead makes the file about one hour old, well inside the six hours.
    EXPECT_TRUE(ApplyHeadersFile(QDateTime::currentDateTime().addSecs(3600)));
    EXPECT_EQ(Module1.gintOptionalHeaderCount, 1);
}

TEST_F(OptionalHeadersDialogTest, AllBoxesEmptyStopsTheLinesAndKeepsTheCount)
{
    // OK with four empty boxes clears the flag alone. The count left at 3 does no harm, because
    // the rotation shows the picture whenever the flag is false.
    Module1.gblnOptionalHeaders = true;
    Module1.gintOptionalHeaderCount = 3;
    dialog().btnClearAll_Click();
    dialog().btnOK_Click();
    EXPECT_FALSE(Module1.gblnOptionalHeaders);
    EXPECT_EQ(Module1.gintOptionalHeaderCount, 3);
}

TEST_F(OptionalHeadersDialogTest, CancelLeavesTheLinesAndClearsTheBoxes)
{
    Module1.gudtOptionalHeaders[0].Text = QStringLiteral("Old");
    Module1.gintOptionalHeaderCount = 1;
    Module1.gblnOptionalHeaders = true;
    OptionalHeadersDialog::Open();
    box(0)->setText(QStringLiteral("New"));
    // Cancel touches neither the table nor the disk, but it does empty the boxes and put their
    // default font back, so "New" is gone at the next opening.
    dialog().btnCancel_Click();
    EXPECT_EQ(Module1.gudtOptionalHeaders[0].Text, QStringLiteral("Old"));
    EXPECT_TRUE(mainEnabled());
    EXPECT_EQ(box(0)->text(), QString());
    EXPECT_EQ(box(0)->font().family(), QStringLiteral("Comic Sans MS"));
    EXPECT_FALSE(QFile::exists(HeaderFile::headersTxtPath()));
}

TEST_F(OptionalHeadersDialogTest, FractionalSizeIsWholeInTheTableAndKeptInTheFile)
{
    QFont f = box(0)->font();
    // A size ending in one half shows both the rounding and the place where it happens: the table
    // holds whole sizes and 13.5 becomes 14, while the file is written from the box and keeps
    // 13.5.
    f.setPointSizeF(13.5);
    box(0)->setFont(f);
    box(0)->setText(QStringLiteral("Size"));
    dialog().btnOK_Click();
    EXPECT_EQ(Module1.gudtOptionalHeaders[0].FontSize, 14);
    EXPECT_TRUE(readAll(HeaderFile::headersTxtPath()).contains("\"Size\",\"Comic Sans MS\",13.5,"));
}

TEST_F(OptionalHeadersDialogTest, SaveAsksForAFileUntilOneIsOpenedThenOverwritesIt)
{
    const QString chosen = TestEnv::root() + QStringLiteral("/show headers.txt");
    box(0)->setText(QStringLiteral("Saved"));
    // No file has been opened yet, so Save has to ask for a name. The request has open == false,
    // which marks it as a save dialog.
    m_dialogs.answerFile(ScriptedDialogs::chosen({ chosen }));
    dialog().mnuFileSave_Click();
    EXPECT_EQ(m_dialogs.fileRequests().last().open, false);
    EXPECT_EQ(HeaderFile::parse(readAll(chosen)).lines[0]->Text, QStringLiteral("Saved"));
    EXPECT_EQ(dialog().mstrFileName, QString()) << "Save As does not change the file of Save";

    // Save As onto it again: No writes nothing.
    box(0)->setText(QStringLiteral("Changed"));
    // The chosen file now exists, so the overwrite question comes up. After No the file must still
    // hold "Saved" and not "Changed".
    m_dialogs.answerFile(ScriptedDialogs::chosen({ chosen }));
    m_boxes.expect(QStringLiteral("File already exists. Select Yes to overwrite"), vbNo);
    dialog().mnuFileSaveAs_Click();
    EXPECT_EQ(HeaderFile::parse(readAll(chosen)).lines[0]->Text, QStringLiteral("Saved"));

    m_dialogs.answerFile(ScriptedDialogs::chosen({ chosen }));
    // Opening is what gives Save its file: from here mnuFileSave_Click writes to it without a
    // dialog or a question.
    dialog().mnuFileOpen_Click();
    EXPECT_EQ(box(0)->text(), QStringLiteral("Saved"));
    EXPECT_EQ(Module1.gudtOptionalHeaders[0].Text, QStringLiteral("Saved")) << "opened lines rotate at once";
    box(0)->setText(QStringLiteral("Overwritten"));
    dialog().mnuFileSave_Click();
    // The one box in the log is the overwrite question answered with No above.
    EXPECT_EQ(m_boxes.log().size(), 1) << "no question after an Open";
    EXPECT_EQ(HeaderFile::parse(readAll(chosen)).lines[0]->Text, QStringLiteral("Overwritten"));
}

TEST_F(OptionalHeadersDialogTest, SaveFailureIsReportedWithProcedureAndFile)
{
    // The folder does not exist, so the file cannot be created. The box has to name the procedure
    // and the full path, and pending() at 0 proves that it was shown.
    const QString blocked = TestEnv::root() + QStringLiteral("/no such folder/h.txt");
    m_dialogs.answerFile(ScriptedDialogs::chosen({ blocked }));
    m_boxes.expect(QStringLiteral("Procedure: mnuFileSaveAsFilename: ") + blocked);
    dialog().mnuFileSaveAs_Click();
    EXPECT_EQ(m_boxes.pending(), 0);
}

// Lines are read to their ends however long, so a device or pipe picked by mistake is
// refused at the open: it would never end a line, or wait for a writer.
TEST_F(OptionalHeadersDialogTest, OpeningADeviceOrAPipeIsRefused)
{
    Module1.gudtOptionalHeaders[0].Text = QStringLiteral("Kept");
    const QString pipePath = TestEnv::root() + QStringLiteral("/pipe.txt");
    // The pipe offers a valid first line, so a refusal cannot be put down to bad content.
    NamedPipe pipe(pipePath, "#2024-03-09#\r\n");
    ASSERT_TRUE(pipe.made());
    for (const QString& path : { pipePath, QStringLiteral("/dev/zero") }) {
        SCOPED_TRACE(path.toStdString());
        m_dialogs.answerFile(ScriptedDialogs::chosen({ path }));
        m_boxes.expect(QStringLiteral("Procedure: mnuFileOpenFilename: ") + path);
        // The click runs inside guard(), which returns false if it hangs, so a blocking open fails
        // the test instead of stopping the run.
        EXPECT_TRUE(pipe.guard([&] { dialog().mnuFileOpen_Click(); })) << "blocked on the pipe";
        EXPECT_EQ(m_boxes.pending(), 0);
        // A refused open leaves both the table and the file name of Save as they were.
        EXPECT_EQ(Module1.gudtOptionalHeaders[0].Text, QStringLiteral("Kept"));
        EXPECT_EQ(dialog().mstrFileName, QString());
    }
}

TEST_F(OptionalHeadersDialogTest, FontAndColourReachTheTableAtOnce)
{
    FontResult font;
    font.outcome = DialogOutcome::Accepted;
    font.fontName = QStringLiteral("Arial");
    font.fontSize = 24.5;
    font.bold = false;
    font.italic = true;
    m_dialogs.answerFont(font);
    dialog().btnOpt1Font_Click(1);
    // The font dialog starts from the font of row 1, MS Sans Serif at 20, and not from the Comic
    // Sans MS of row 0.
    EXPECT_EQ(m_dialogs.fontRequests().last().fontName, QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(m_dialogs.fontRequests().last().fontSize, 20);
    EXPECT_EQ(Module1.gudtOptionalHeaders[1].FontName, QStringLiteral("Arial"));
    // Halves round to the even number, so 24.5 gives 24 here just as 13.5 gives 14. The box keeps
    // the exact size.
    EXPECT_EQ(Module1.gudtOptionalHeaders[1].FontSize, 24);
    EXPECT_TRUE(Module1.gudtOptionalHeaders[1].FontItalic);
    EXPECT_DOUBLE_EQ(box(1)->font().pointSizeF(), 24.5);

    m_dialogs.answerColor({ DialogOutcome::Accepted, 255 });
    dialog().btnOpt1Fg_Click(1);
    // The cancelled answer carries colour 0. Were it taken, BackColor would read "0" instead of
    // keeping 5242880.
    m_dialogs.answerColor({ DialogOutcome::Cancelled, 0 });
    dialog().btnOpt1Bg_Click(1);
    EXPECT_EQ(Module1.gudtOptionalHeaders[1].ForeColor, QStringLiteral("255"));
    EXPECT_EQ(Module1.gudtOptionalHeaders[1].BackColor, QStringLiteral("5242880")) << "a cancel keeps the colour";
    EXPECT_EQ(HeaderBoxForeColor(box(1)), 255);
}

TEST_F(OptionalHeadersDialogTest, ExitWritesTheBoxesWithoutTakingThemAndAQuoteCannotBreakTheFile)
{
    Module1.gudtOptionalHeaders[0].Text = QStringLiteral("In use");
    OptionalHeadersDialog::Open();
    // A double quote would end the quoted field early, so each one is written as an apostrophe.
    box(0)->setText(QStringLiteral("Say \"cheese\""));
    dialog().mnuFileExit_Click();
    EXPECT_TRUE(mainEnabled());
    EXPECT_EQ(Module1.gudtOptionalHeaders[0].Text, QStringLiteral("In use"));
    EXPECT_EQ(box(0)->text(), QString()) << "the boxes are cleared";
    const HeaderFile::Parsed file = headersTxt();
    ASSERT_TRUE(file.lines[0] && file.lines[3]);
    EXPECT_EQ(file.lines[0]->Text, QStringLiteral("Say 'cheese'"));
    EXPECT_EQ(file.lines[0]->FontName, QStringLiteral("Comic Sans MS"));
}

TEST_F(OptionalHeadersDialogTest, TypedTextIsSavedAsTypedOnItsOwnLine)
{
    OptionalHeadersDialog::Open();
    // "%1" is a place marker to QString::arg, so a line built by chained calls could put a later
    // field into this text.
    box(0)->setText(QStringLiteral("Win 50%1 more"));
    QApplication::clipboard()->setText(QStringLiteral("Two\r\nlines"));
    box(1)->paste();
    EXPECT_EQ(box(1)->text(), QStringLiteral("Two lines"));
    dialog().mnuFileExit_Click();
    const HeaderFile::Parsed file = headersTxt();
    ASSERT_TRUE(file.lines[0] && file.lines[1] && file.lines[3]);
    EXPECT_EQ(file.lines[0]->Text, QStringLiteral("Win 50%1 more"));
    // The colours are the last two fields, so they would be wrong if a field had slipped into the
    // text.
    EXPECT_EQ(file.lines[0]->ForeColor, QStringLiteral("65535"));
    EXPECT_EQ(file.lines[0]->BackColor, QStringLiteral("5242880"));
    EXPECT_EQ(file.lines[1]->Text, QStringLiteral("Two lines"));
}

TEST_F(OptionalHeadersDialogTest, ReadFromHeaderFileFillsTheBoxesOfTheHiddenDialog)
{
    QFile f(HeaderFile::headersTxtPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray bytes = readAll(QStringLiteral(QUADRIVO_TEST_DATA_DIR "/Headers-sample.txt"));
    // Swaps the first line of the sample for the present time, since a file six hours old would
    // not be used. Everything from the first line break on stays.
    bytes = HeaderFile::timeField(QDateTime::currentDateTime()).toLatin1() + bytes.mid(bytes.indexOf("\r\n"));
    f.write(bytes);
    // QFile buffers its writes, so the file must be closed before ReadFromHeaderFile() reads it.
    f.close();
    ReadFromHeaderFile();
    // Reading the file loads the dialog to fill its boxes but does not show it.
    ASSERT_TRUE(OptionalHeadersDialog::Loaded());
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(box(0)->text(), QStringLiteral("Welcome to the Show"));
    EXPECT_EQ(box(1)->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(Module1.gintOptionalHeaderCount, 2);
    dialog().show();
    // save() returns false if the picture cannot be written, so the grab folder has to exist.
    EXPECT_TRUE(dialog().grab().save(QStringLiteral(QUADRIVO_GRAB_DIR "/optional-headers.png")));
}
} // namespace
