// The editor's File commands, Import, Print and closing, driven through its handlers.
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>

#include "game/gamesets/GameSetFile.h"
#include "game/gamesets/GameSetLoader.h"
#include "platform/core/Text1252.h"
#include "tests/game_gamesets/EditorWindowFixture.h"

namespace {

// Drives the editor window through its handlers and checks the places where a set lives: the
// window's controls, the editor's and the game's tables in Module1, and the text file on disk.
// Answers are queued on `dialogs` and `boxes` before the handler that uses them is called, so a
// test's order of lines is part of its meaning. Most tests start from three unsaved questions with
// the window on the third. Printing swaps in its own dialogs, which send the job to a PDF file.
// File contents are compared as decoded lines, three to a question.
QStringList fileLines(const QString& path)
{
    // Question n, counted from 0, starts at index 3n with its text, followed by its answer and its
    // type line. Index 6 is therefore the third question's text and index 4 the second question's
    // answer.
    return Text1252::splitLines(Text1252::decode(readAll(path)));
}

// Printer answers that send the job to a PDF file, as a printer chosen in the dialog would.
class PdfPrinterDialogs final : public Dialogs {
public:
    explicit PdfPrinterDialogs(QString file, int copies)
        : m_file(std::move(file))
        , m_copies(copies)
    {
        // The installed dialogs must be remembered before this object takes their place. In the
        // other order m_previous would point to this object and showFile would call itself without
        // end.
        m_previous = &Dialogs::current();
        Dialogs::install(this);
    }
    // Puts the earlier dialogs back, so an instance must end before the dialogs it replaced do.
    // The print test gives each one its own block for this.
    ~PdfPrinterDialogs() override { Dialogs::install(m_previous); }
    FileDialogResult showFile(const FileDialogRequest& r) override { return m_previous->showFile(r); }
    FontResult showFont(const FontRequest& r) override { return m_previous->showFont(r); }
    ColorResult showColor(const ColorRequest& r) override { return m_previous->showColor(r); }
    // Sets up the caller's printer directly and ignores the request. The number of copies travels
    // back in the result and is not set on the printer here.
    PrintResult showPrinter(const PrintRequest&, QPrinter& printer) override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_file);
        ++shown;
        return { DialogOutcome::Accepted, m_copies, QString() };
    }
    int shown = 0;

private:
    // Not owned: it only takes the forwarded calls and is reinstalled at the end.
    Dialogs* m_previous;
    QString m_file;
    int m_copies;
};

} // namespace

class EditorFileCommandsTest : public EditorWindowTest {
protected:
    // An editor holding questions one, two and three, not yet saved anywhere.
    frmEditor* editorWithThreeQuestions()
    {
        frmEditor* e = openEditor();
        for (const char* text : { "one", "two", "three" }) {
            e->txtEnterQuestion->setText(QLatin1String(text));
            e->txtAnswer->setText(QStringLiteral("answer"));
            // Next after "three" moves on to an empty fourth question, which is why one step back
            // is needed to end on question 3.
            e->btnNext_Click();
        }
        e->btnBack_Click(); // leave the empty fourth question uncounted
        // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and
        // cannot be used in a function that returns a pointer.
        EXPECT_EQ(Module1.gintEditorQuestionCount, 3);
        return e;
    }
};

TEST_F(EditorFileCommandsTest, SaveWithoutANameCompletesItAndAsksBeforeOverwriting)
{
    frmEditor* e = editorWithThreeQuestions();
    const QString abc = setsFolder() + QStringLiteral("/abc");
    dialogs.answerFile(ScriptedDialogs::chosen({ abc }));
    e->mnuFileSave_Click();
    ASSERT_EQ(dialogs.fileRequests().size(), 1);
    EXPECT_FALSE(dialogs.fileRequests()[0].open);
    EXPECT_EQ(dialogs.fileRequests()[0].initialFolder, setsFolder());
    const QStringList lines = fileLines(abc + QStringLiteral(".txt"));
    // All 101 records are written, used or not: 101 times 3 lines is 303. The line break at the
    // end of the file adds no further line.
    ASSERT_EQ(lines.size(), 303);
    EXPECT_EQ(lines[0], QStringLiteral("one"));
    EXPECT_EQ(lines[6], QStringLiteral("three"));
    EXPECT_FALSE(e->mblnSetChanged);
    // The name is kept as it was chosen, without the ".txt" that was added for the file on disk.
    EXPECT_EQ(e->mstrFileName, abc);
    EXPECT_EQ(Module1.gstrGameSetFolder, setsFolder() + QLatin1Char('/'));

    // A second editor session without a name: the existing abc.txt is only replaced on Yes.
    e->mstrFileName.clear();
    e->txtEnterQuestion->setText(QStringLiteral("one, changed"));
    // The name is again given without an extension, while the file on disk is abc.txt. The
    // overwrite box can only appear if the name is completed before the check for an existing
    // file.
    dialogs.answerFile(ScriptedDialogs::chosen({ abc }));
    boxes.expect(QStringLiteral("Filename Already Exists. Overwrite Existing File?"), vbNo);
    e->mnuFileSave_Click();
    EXPECT_EQ(fileLines(abc + QStringLiteral(".txt"))[0], QStringLiteral("one"));
    // A refused overwrite counts as no save at all: the changes stay marked and the refused name
    // is not taken over.
    EXPECT_TRUE(e->mblnSetChanged);
    EXPECT_TRUE(e->mstrFileName.isEmpty());
}

TEST_F(EditorFileCommandsTest, SaveCopiesIntoTheGameOnlyTheLoadedSetAndThenItsCountToo)
{
    const QString playing = setsFolder() + QStringLiteral("/Playing.txt");
    QStringList playingLines;
    for (int n = 1; n <= 5; ++n)
        playingLines << QStringLiteral("Playing %1").arg(n) << QStringLiteral("answer") << QStringLiteral("T");
    // The two calls report in opposite ways: WriteGameSetFile returns an error that is false on
    // success, LoadGameSet returns true on success.
    ASSERT_FALSE(WriteGameSetFile(playing, playingLines));
    GameSetLoadOutputs outputs;
    ASSERT_TRUE(LoadGameSet(playing, outputs));

    // Another set saved mid-show leaves the questions being played alone.
    frmEditor* e = openEditor();
    for (const char* text : { "Draft A", "Draft B" }) {
        e->txtEnterQuestion->setText(QLatin1String(text));
        e->btnNext_Click();
    }
    e->btnBack_Click();
    const QString draft = setsFolder() + QStringLiteral("/Draft.txt");
    dialogs.answerFile(ScriptedDialogs::chosen({ draft }));
    e->mnuFileSave_Click();
    // Back left the window on Draft B, so this edits the second question's answer, index 3 * 1 + 1
    // = 4 in the file.
    e->txtAnswer->setText(QStringLiteral("edited"));
    e->mnuFileSave_Click(); // no dialog, no question
    EXPECT_EQ(fileLines(draft)[4], QStringLiteral("edited"));
    // Save compares the editor's file with gstrGameSetFile. Draft.txt is not the loaded set, so
    // all five playing questions and their count must stay.
    EXPECT_EQ(Module1.gudtGameQuestions[0].questionText(), QStringLiteral("Playing 1"));
    EXPECT_EQ(Module1.gudtGameQuestions[4].questionText(), QStringLiteral("Playing 5"));
    EXPECT_EQ(Module1.gintGameQuestionCount, 5);
    EXPECT_EQ(Module1.gstrGameSetFile, playing);

    // The loaded set, opened under another spelling of its path: its file and the game
    // both take the edit, and the game counts the question deleted.
    dialogs.answerFile(ScriptedDialogs::chosen({ setsFolder() + QStringLiteral("/./Playing.txt") }));
    e->mnuFileOpen_Click();
    EXPECT_EQ(Module1.gintEditorQuestionCount, 5);
    // Open shows question 1, so this edit belongs to Playing 1. Forward then moves to Playing 2,
    // which is the one deleted.
    e->txtAnswer->setText(QStringLiteral("changed"));
    e->btnForward_Click();
    e->btnDeleteQuestion_Click();
    e->mnuFileSave_Click();
    // One request came from the draft's first save and one from Open. A Save with a known name
    // asks for nothing.
    EXPECT_EQ(dialogs.fileRequests().size(), 2);
    // The opened name already ends in .txt, so Save must not add a second one.
    EXPECT_FALSE(QFile::exists(playing + QStringLiteral(".txt")));
    EXPECT_EQ(fileLines(playing)[1], QStringLiteral("changed"));
    EXPECT_EQ(Module1.gintGameQuestionCount, 4);
    EXPECT_EQ(Module1.gudtGameQuestions[0].answerText(), QStringLiteral("changed"));
    // With Playing 2 gone, the later questions move up by one: Playing 3 is now at index 1 and
    // Playing 5 at index 3. Index 4 must be blanked, or the old Playing 5 would remain there.
    EXPECT_EQ(Module1.gudtGameQuestions[1].questionText(), QStringLiteral("Playing 3"));
    EXPECT_TRUE(Module1.gudtGameQuestions[4].questionText().isEmpty());
}

TEST_F(EditorFileCommandsTest, SaveThatClosesAGapKeepsTheWindowOnTheQuestionItShowed)
{
    frmEditor* e = editorWithThreeQuestions();
    const QString file = setsFolder() + QStringLiteral("/Gap.txt");
    // Setting the name directly lets each Save below run without a file dialog.
    e->mstrFileName = file;
    e->btnBack_Click();
    e->txtEnterQuestion->setText(QString()); // question 2 emptied, its answer kept
    e->btnForward_Click();
    e->mnuFileSave_Click();
    // The window showed question 3. Closing the gap at 2 moves that question to place 2, and the
    // window has to follow it.
    EXPECT_EQ(e->mintCurrentQuestion, 2);
    EXPECT_EQ(e->lblQuestion->text(), QStringLiteral("Question 2:"));
    EXPECT_EQ(e->txtEnterQuestion->text(), QStringLiteral("three"));
    EXPECT_EQ(Module1.gintEditorQuestionCount, 2);
    EXPECT_EQ(e->lblNumQuestions->text(), QStringLiteral("2"));
    EXPECT_FALSE(e->mblnSetChanged);
    e->grab().save(QDir(QStringLiteral(QUADRIVO_BUILD_DIR)).filePath(QStringLiteral("editor-after-gap-save.png")));

    // Typing after the save shows that the window edits the moved record. If it still wrote to the
    // third place, the file would hold three questions and the second would be unchanged.
    e->txtEnterQuestion->setText(QStringLiteral("three fixed"));
    e->mnuFileSave_Click();
    QuestionTable back;
    int count = 0;
    ASSERT_FALSE(ReadGameSetFile(file, back, count));
    ASSERT_EQ(count, 2);
    EXPECT_EQ(back[1].questionText(), QStringLiteral("three fixed"));
    EXPECT_EQ(back[1].answerText(), QStringLiteral("answer"));

    // On an empty question the window goes past the set: nothing typed there can
    // overwrite a question. A question without text is no question: its answer goes.
    e->btnBack_Click();
    e->txtEnterQuestion->setText(QString());
    e->txtAnswer->setText(QStringLiteral("orphan"));
    e->mnuFileSave_Click();
    EXPECT_EQ(e->mintCurrentQuestion, 2);
    // Only one question has text, but the count is 2 because it takes in the empty question on
    // show, just as Next counts the one it opens.
    EXPECT_EQ(Module1.gintEditorQuestionCount, 2);
    EXPECT_EQ(Module1.gudtEditorQuestions[0].questionText(), QStringLiteral("three fixed"));
    EXPECT_TRUE(e->txtEnterQuestion->text().isEmpty());
    EXPECT_TRUE(e->txtAnswer->text().isEmpty());
}

TEST_F(EditorFileCommandsTest, SaveAsAnsweredNoWritesNothingAndKeepsTheName)
{
    frmEditor* e = editorWithThreeQuestions();
    const QString existing = setsFolder() + QStringLiteral("/Taken.TXT");
    // The upper-case extension matters too: it is accepted as it stands, so the later Yes writes
    // to this very file.
    ASSERT_TRUE(GameSetFixtures::writeBytes(existing, "kept\r\n"));
    e->mstrFileName = QStringLiteral("/somewhere/Mine.txt");
    dialogs.answerFile(ScriptedDialogs::chosen({ existing }));
    // Save As has its own wording for this box, different from the one Save shows.
    boxes.expect(QStringLiteral("File already exists. Select Yes to overwrite"), vbNo);
    e->mnuSaveAs_Click();
    EXPECT_EQ(readAll(existing), QByteArray("kept\r\n"));
    EXPECT_EQ(e->mstrFileName, QStringLiteral("/somewhere/Mine.txt"));

    // Save As never reaches the game's table.
    Module1.gstrGameSetFile = existing;
    dialogs.answerFile(ScriptedDialogs::chosen({ existing }));
    boxes.expect(QStringLiteral("File already exists. Select Yes to overwrite"), vbYes);
    e->mnuSaveAs_Click();
    EXPECT_EQ(fileLines(existing).size(), 303);
    EXPECT_EQ(e->mstrFileName, existing);
    EXPECT_TRUE(Module1.gudtGameQuestions[0].questionText().isEmpty());
}

TEST_F(EditorFileCommandsTest, FailedSaveKeepsTheChangesMarkedAndTheEditorOpen)
{
    frmEditor* e = editorWithThreeQuestions();
    // The folder does not exist, so the name can be chosen but the write fails.
    const QString nowhere = inRoot(QStringLiteral("no such folder/set"));
    dialogs.answerFile(ScriptedDialogs::chosen({ nowhere }));
    boxes.expect(QStringLiteral("Procedure: SaveFile"));
    e->mnuFileSave_Click();
    EXPECT_TRUE(e->mblnSetChanged);
    EXPECT_TRUE(e->mstrFileName.isEmpty());

    // Exit passes through three steps here: Yes to saving, a file dialog because the failed save
    // left no name, and the error box for the second failure. The editor must then stay open,
    // since closing would lose the set.
    boxes.expect(QStringLiteral("Would you like to save the changes you made?"), vbYes);
    dialogs.answerFile(ScriptedDialogs::chosen({ nowhere }));
    boxes.expect(QStringLiteral("Procedure: SaveFile"));
    e->mnuFileExit_Click();
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(Module1.gintEditorQuestionCount, 3);
}

TEST_F(EditorFileCommandsTest, ExitWithChangesAsksAndACancelledSaveKeepsEverything)
{
    frmEditor* e = editorWithThreeQuestions();
    // Stands for the state while the editor is open, so the check after the final Exit can show
    // that closing enables the main window again.
    mainWindow->setEnabled(false);
    boxes.expect(QStringLiteral("Would you like to save the changes you made?"), vbYes);
    dialogs.answerFile(ScriptedDialogs::cancelled());
    e->mnuFileExit_Click();
    // The save started by Exit opens its dialog in the program folder, whereas Save's own dialog
    // starts in the sets folder.
    EXPECT_EQ(dialogs.fileRequests().last().initialFolder, programDir());
    EXPECT_TRUE(e->isVisible());
    EXPECT_TRUE(e->mblnSetChanged);
    EXPECT_EQ(Module1.gudtEditorQuestions[2].questionText(), QStringLiteral("three"));

    boxes.expect(QStringLiteral("Would you like to save the changes you made?"), vbCancel);
    e->mnuFileExit_Click();
    EXPECT_TRUE(e->isVisible());

    // No is the one answer that closes here, and it also drops the questions and the file name.
    boxes.expect(QStringLiteral("Would you like to save the changes you made?"), vbNo);
    e->mnuFileExit_Click();
    EXPECT_FALSE(e->isVisible());
    EXPECT_TRUE(mainWindow->isEnabled());
    EXPECT_TRUE(e->mstrFileName.isEmpty());
    EXPECT_TRUE(Module1.gudtEditorQuestions[0].questionText().isEmpty());
}

TEST_F(EditorFileCommandsTest, CloseBoxWithoutChangesHidesTheEditorAndEnablesTheBoardsInUse)
{
    for (const bool projectorInUse : { false, true }) {
        SCOPED_TRACE(projectorInUse ? "projector in use" : "no projector");
        Module1.gblnProjectorActive = projectorInUse;
        frmEditor* e = openEditor();
        mainWindow->setEnabled(false);
        projector->setEnabled(false);
        // In Visual Basic's numbering 0 is the window's close box and 1 an unload from code. A
        // true result refuses the unload, so the close box only hides the window, while the unload
        // from code below goes through.
        EXPECT_TRUE(e->Form_QueryUnload(0)); // the window stays loaded
        EXPECT_FALSE(e->isVisible());
        EXPECT_TRUE(FormRegistry::instance().isLoaded(frmEditor::FormName));
        EXPECT_TRUE(mainWindow->isEnabled());
        // The projector window is enabled again only when a projector is in use, unlike the main
        // window, which is enabled in both rounds.
        EXPECT_EQ(projector->isEnabled(), projectorInUse);
        EXPECT_FALSE(e->Form_QueryUnload(1));
    }
}

TEST_F(EditorFileCommandsTest, OpenAsksAboutChangesAndCancelKeepsTheSet)
{
    frmEditor* e = editorWithThreeQuestions();
    boxes.expect(QStringLiteral("Would you like to save the changes you made?"), vbCancel);
    e->mnuFileOpen_Click();
    // Cancel must stop Open before the file dialog appears.
    EXPECT_TRUE(dialogs.fileRequests().isEmpty());
    EXPECT_EQ(Module1.gintEditorQuestionCount, 3);

    // No: the set is dropped for the chosen file; a cancelled choice changes nothing.
    boxes.expect(QStringLiteral("Would you like to save the changes you made?"), vbNo);
    dialogs.answerFile(ScriptedDialogs::cancelled());
    e->mnuFileOpen_Click();
    EXPECT_TRUE(e->mblnSetChanged);
    EXPECT_EQ(Module1.gintEditorQuestionCount, 3);

    // A file that cannot be read leaves the editor empty after its box.
    boxes.expect(QStringLiteral("Would you like to save the changes you made?"), vbNo);
    dialogs.answerFile(ScriptedDialogs::chosen({ inRoot(QStringLiteral("missing.txt")) }));
    boxes.expect(QStringLiteral("Procedure: OpenFile\r\nFilename: ") + inRoot(QStringLiteral("missing.txt")));
    e->mnuFileOpen_Click();
    // The old set is given up before the new file is read, so a failed read cannot bring it back.
    // A failed Import, in contrast, keeps the set.
    EXPECT_EQ(Module1.gintEditorQuestionCount, 0);
}

TEST_F(EditorFileCommandsTest, NewEmptiesTheSetButKeepsTheNameAndTheMark)
{
    frmEditor* e = editorWithThreeQuestions();
    e->mstrFileName = QStringLiteral("/sets/Kept.txt");
    // New does not ask about the unsaved questions: no box is expected here.
    e->mnuFileNew_Click();
    EXPECT_EQ(Module1.gintEditorQuestionCount, 0);
    EXPECT_EQ(e->lblNumQuestions->text(), QStringLiteral("0"));
    EXPECT_EQ(e->mintCurrentQuestion, 1);
    EXPECT_TRUE(e->txtEnterQuestion->text().isEmpty());
    EXPECT_EQ(e->mstrFileName, QStringLiteral("/sets/Kept.txt"));
    EXPECT_TRUE(e->mblnSetChanged);
}

TEST_F(EditorFileCommandsTest, ImportFillsThirtyQuestionsFromTheChosenOrvandelSet)
{
    frmEditor* e = openEditor();
    e->mstrFileName = QStringLiteral("/sets/Before.txt");
    dialogs.answerFile(ScriptedDialogs::chosen({ GameSetFixtures::path(QStringLiteral("orvandel_set.txt")) }));
    e->btnImport_Click();
    ASSERT_EQ(dialogs.fileRequests().size(), 1);
    EXPECT_EQ(dialogs.fileRequests()[0].initialFolder, programDir() + QStringLiteral("/Trivia Sets"));
    EXPECT_EQ(dialogs.fileRequests()[0].filters[0].first, QStringLiteral("Trivia Sets (*.txt)"));
    EXPECT_EQ(Module1.gintEditorQuestionCount, 30);
    EXPECT_EQ(e->lblNumQuestions->text(), QStringLiteral("30"));
    EXPECT_EQ(e->mintCurrentQuestion, 1);
    EXPECT_EQ(e->txtEnterQuestion->text(), QStringLiteral("Category 1 question 1?"));
    // Index 11 is question 12. Its font shows that Import fills in the type fields as well as the
    // texts.
    EXPECT_EQ(Module1.gudtEditorQuestions[11].FontName, QStringLiteral("Arial"));
    // Import, unlike Open, does not take over the name of the file it read.
    EXPECT_EQ(e->mstrFileName, QStringLiteral("/sets/Before.txt"));
}

TEST_F(EditorFileCommandsTest, ImportCancelledOrUnreadableChangesNothing)
{
    const QString x = setsFolder() + QStringLiteral("/X.txt");
    ASSERT_FALSE(WriteGameSetFile(x,
        { QStringLiteral("Q one"), QStringLiteral("A one"), QStringLiteral("T"), QStringLiteral("Q two"),
            QStringLiteral("A two"), QStringLiteral("T") }));
    frmEditor* e = openEditor();
    dialogs.answerFile(ScriptedDialogs::chosen({ x }));
    e->mnuFileOpen_Click();
    // The window stands on question 2 with an unsaved edit, so a jump to question 1 or a reload of
    // the table would show in the checks below.
    e->btnForward_Click();
    e->txtAnswer->setText(QStringLiteral("A two, edited"));

    dialogs.answerFile(ScriptedDialogs::cancelled());
    e->btnImport_Click();
    dialogs.answerFile(ScriptedDialogs::chosen({ inRoot(QStringLiteral("gone.txt")) }));
    boxes.expect(QStringLiteral("Procedure: OpenFile\r\nFilename: ") + inRoot(QStringLiteral("gone.txt")));
    e->btnImport_Click();
    EXPECT_EQ(Module1.gintEditorQuestionCount, 2);
    EXPECT_EQ(e->lblNumQuestions->text(), QStringLiteral("2"));
    EXPECT_EQ(e->mintCurrentQuestion, 2);
    EXPECT_EQ(e->lblQuestion->text(), QStringLiteral("Question 2:"));
    EXPECT_EQ(e->txtEnterQuestion->text(), QStringLiteral("Q two"));
    EXPECT_EQ(Module1.gudtEditorQuestions[0].questionText(), QStringLiteral("Q one"));
    EXPECT_EQ(Module1.gudtEditorQuestions[1].answerText(), QStringLiteral("A two, edited"));

    // Exit's save then keeps the whole edited set in its file.
    boxes.expect(QStringLiteral("Would you like to save the changes you made?"), vbYes);
    // The answer is a function so that it can accept whatever name the dialog proposes. The save
    // reaches X.txt only if the editor proposes the set's own path.
    dialogs.answerFile(
        [](const FileDialogRequest& request) { return ScriptedDialogs::chosen({ request.proposedName }); });
    e->mnuFileExit_Click();
    EXPECT_EQ(dialogs.fileRequests().last().proposedName, x);
    const QStringList lines = fileLines(x);
    ASSERT_EQ(lines.size(), 303);
    // The file was written with a bare "T" as its type line. Reading fills in the default font,
    // size, flags and colour, and the save writes them out in full.
    EXPECT_EQ(lines.mid(0, 5),
        (QStringList { "Q one", "A one", "T#Courier New#28#True#True#16777215#", "Q two", "A two, edited" }));
}

TEST_F(EditorFileCommandsTest, PrintSendsEachCopyAndReportsAPrinterThatFails)
{
    frmEditor* e = editorWithThreeQuestions();
    // A default PrintResult counts as cancelled.
    dialogs.answerPrinter(PrintResult {}); // cancelled: nothing printed, nothing shown
    e->mnuFilePrint_Click();

    const QString pdf = inRoot(QStringLiteral("printed.pdf"));
    {
        PdfPrinterDialogs printer(pdf, 2);
        e->mnuFilePrint_Click();
        EXPECT_EQ(printer.shown, 1);
    }
    // "%PDF" is the signature that opens a PDF file, so a finished job reached the disk.
    EXPECT_TRUE(readAll(pdf).startsWith("%PDF"));

    {
        // The missing folder keeps the PDF from being created, which makes the print job fail.
        PdfPrinterDialogs printer(inRoot(QStringLiteral("no such folder/printed.pdf")), 1);
        // The expected text is a piece from the middle of the box. Its ending, which names the
        // procedure, is checked separately below.
        boxes.expect(QStringLiteral("note of the following information.\r\n\r\nError Number: 482\r\n"
                                    "Description: Printer error\r\n"));
        e->mnuFilePrint_Click();
    }
    // Must come first, because last() may not be called on an empty list.
    ASSERT_FALSE(boxes.log().isEmpty());
    EXPECT_TRUE(boxes.log().last().text.endsWith(QStringLiteral("Procedure: mnuFilePrint")));
}
