// The question editor window: typing, navigation, insert and delete, the three kinds of
// question with their preview, font and colour, driven through its handlers.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "tests/game_gamesets/EditorWindowFixture.h"

namespace {
// Drives an editor window through its text boxes and click handlers, then compares the widgets
// with the shared table Module1.gudtEditorQuestions, its count and the mblnSetChanged flag. Dialog
// answers and expected message boxes are queued before the handler that uses them runs. The table
// counts from zero while mintCurrentQuestion counts from one, so question 1 is
// gudtEditorQuestions[0]. The fixture resets the module state and the form registry around each
// test, so no test relies on another. The helper here asks for five controls at once: a false
// result means at least one of them is off, not all of them.
bool navigationEnabled(const frmEditor* e)
{
    return e->btnNext->isEnabled() && e->btnBack->isEnabled() && e->btnSave->isEnabled() && e->mnuFileSave->isEnabled()
        && e->btnImport->isEnabled();
}
} // namespace

TEST_F(EditorWindowTest, TypingFillsTheCurrentRecordAndNextCountsTheNewEmptyQuestion)
{
    frmEditor* e = openEditor();
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Quadrivo Editor"));
    EXPECT_EQ(e->lblNumQuestions->text(), QStringLiteral("0"));
    EXPECT_FALSE(e->mblnSetChanged);

    e->txtEnterQuestion->setText(QStringLiteral("  Capital of Peru?  "));
    e->txtAnswer->setText(QStringLiteral("Lima"));
    EXPECT_TRUE(e->mblnSetChanged);
    // The text was typed with two blanks on each side; the record's text and the preview both give
    // it without them.
    EXPECT_EQ(Module1.gudtEditorQuestions[0].questionText(), QStringLiteral("Capital of Peru?"));
    EXPECT_EQ(Module1.gudtEditorQuestions[0].answerText(), QStringLiteral("Lima"));
    EXPECT_EQ(e->txtDisplayQuestion->toPlainText(), QStringLiteral("Capital of Peru?"));

    e->btnNext_Click();
    EXPECT_EQ(e->mintCurrentQuestion, 2);
    // The count goes from 1 filled question to 2 because the question under the cursor is counted,
    // even while it is still empty.
    EXPECT_EQ(Module1.gintEditorQuestionCount, 2);
    EXPECT_EQ(e->lblNumQuestions->text(), QStringLiteral("2"));
    EXPECT_EQ(e->lblQuestion->text(), QStringLiteral("Question 2:"));
    EXPECT_TRUE(e->txtEnterQuestion->text().isEmpty());
    // Nowhere to go and nothing to save until the new question holds something.
    EXPECT_FALSE(navigationEnabled(e));
    // Delete stays on so that the operator has a way out of an empty question.
    EXPECT_TRUE(e->btnDeleteQuestion->isEnabled());

    e->btnNext_Click(); // an empty question does not move on
    EXPECT_EQ(e->mintCurrentQuestion, 2);
    // An answer alone is enough to turn the buttons on, but not to make the question count: after
    // Back the count is 1 again.
    e->txtAnswer->setText(QStringLiteral("an answer first"));
    EXPECT_TRUE(navigationEnabled(e));

    e->btnBack_Click();
    EXPECT_EQ(e->mintCurrentQuestion, 1);
    EXPECT_EQ(Module1.gintEditorQuestionCount, 1); // the empty question 2 is uncounted
    // The box is filled from the record on return, so the blanks typed around the question are
    // gone here too.
    EXPECT_EQ(e->txtEnterQuestion->text(), QStringLiteral("Capital of Peru?"));
    EXPECT_EQ(e->txtAnswer->text(), QStringLiteral("Lima"));
}

TEST_F(EditorWindowTest, InsertOpensAGapThatMustBeFilledAndDeleteOfTheOnlyQuestionEmptiesTheSet)
{
    frmEditor* e = openEditor();
    e->txtEnterQuestion->setText(QStringLiteral("First"));
    e->btnNext_Click();
    e->txtEnterQuestion->setText(QStringLiteral("Second"));
    // Inserting at question 2 moves "Second" from index 1 to index 2 and leaves the cursor on the
    // new empty record, so the count goes from 2 to 3 while mintCurrentQuestion stays 2.
    e->btnInsertQuestion_Click();
    EXPECT_EQ(Module1.gintEditorQuestionCount, 3);
    EXPECT_EQ(e->mintCurrentQuestion, 2);
    EXPECT_TRUE(e->txtEnterQuestion->text().isEmpty());
    EXPECT_EQ(Module1.gudtEditorQuestions[2].questionText(), QStringLiteral("Second"));
    EXPECT_FALSE(navigationEnabled(e));

    // Deleting the gap closes it: "Second" moves back to index 1 and is shown at once, because the
    // cursor still stands on question 2.
    e->btnDeleteQuestion_Click();
    EXPECT_EQ(Module1.gintEditorQuestionCount, 2);
    EXPECT_EQ(e->txtEnterQuestion->text(), QStringLiteral("Second"));
    EXPECT_TRUE(navigationEnabled(e));

    // The first of these two calls removes "Second", the last in the table, and the next removes
    // "First". The cursor ends on 1, not 0, so the editor still has a record to type into.
    e->btnDeleteQuestion_Click();
    e->btnDeleteQuestion_Click();
    EXPECT_EQ(Module1.gintEditorQuestionCount, 0);
    EXPECT_EQ(e->mintCurrentQuestion, 1);
    EXPECT_EQ(e->lblQuestion->text(), QStringLiteral("Question 1:"));
    EXPECT_TRUE(e->txtEnterQuestion->text().isEmpty());
    e->btnDeleteQuestion_Click(); // the cursor is past the count now: nothing happens
    EXPECT_EQ(Module1.gintEditorQuestionCount, 0);
}

TEST_F(EditorWindowTest, PictureQuestionShowsItsPathAndFittedPicture)
{
    frmEditor* e = openEditor();
    const QString picture = programDir() + QStringLiteral("/Trivia Sets/Pics/wide.bmp");
    // The file has to exist before the click, since the preview loads it. writePicture also makes
    // the Pics folder.
    ASSERT_TRUE(writePicture(picture, 200, 100));
    dialogs.answerFile(ScriptedDialogs::chosen({ picture }));
    e->btnPicture_Click();

    // An assertion that stops the test, because the next lines index into the list of requests.
    ASSERT_EQ(dialogs.fileRequests().size(), 1);
    EXPECT_EQ(dialogs.fileRequests()[0].initialFolder, programDir());
    EXPECT_EQ(dialogs.fileRequests()[0].filters[0].first, QStringLiteral("Picture(*.bmp;*.jpg)"));
    EXPECT_TRUE(e->mblnSetChanged);
    // The path takes the place of the question text, so a picture question needs no field of its
    // own; only the type "P" marks it.
    EXPECT_EQ(Module1.gudtEditorQuestions[0].questionText(), picture);
    EXPECT_EQ(Module1.gudtEditorQuestions[0].QuestionType, QStringLiteral("P"));
    EXPECT_TRUE(e->txtPath->isVisible());
    EXPECT_EQ(e->txtPath->text(), picture);
    EXPECT_FALSE(e->txtEnterQuestion->isVisible());
    EXPECT_FALSE(e->txtDisplayQuestion->isVisible());
    EXPECT_TRUE(e->picQuestionPicture->isVisible());
    // The preview fits the picture as the boards do: the whole picture inside the box,
    // its proportions kept. 2:1 is less wide than the box: it takes the height, centred across.
    const QRect box = e->picQuestionPicture->rect();
    const QRect image = e->picImageResize->geometry();
    // The expected numbers hold only for a box wider than 2:1, so this is checked first. In a box
    // of 300 by 100, the 200 by 100 picture would stay 200 by 100 with its left edge at 50 and its
    // top at 0. The tolerance of 1 allows for rounding to whole pixels.
    ASSERT_GT(box.width(), 2 * box.height());
    EXPECT_NEAR(image.height(), box.height(), 1);
    EXPECT_NEAR(image.width(), 2 * box.height(), 1);
    EXPECT_EQ(image.top(), 0);
    EXPECT_NEAR(image.left(), (box.width() - 2 * box.height()) / 2, 1);
    const QString flat = programDir() + QStringLiteral("/Trivia Sets/Pics/flat.bmp");
    // At 4:1 this picture is limited by the width instead. In a box of 300 by 100 it would be 300
    // by 75, with its top at about 12.
    ASSERT_TRUE(writePicture(flat, 400, 100));
    ASSERT_TRUE(e->DisplayPicture(flat));
    EXPECT_NEAR(e->picImageResize->geometry().top(), (box.height() - box.width() / 4) / 2, 1);

    const QString grab = QDir(QStringLiteral(QUADRIVO_BUILD_DIR)).filePath(QStringLiteral("editor-picture.png"));
    // The window's image is kept in the build folder for a person to look at. The result of save()
    // is not checked, so a failed save does not fail the test.
    e->grab().save(grab);

    // Shown again from the table, the ending alone makes it a picture.
    e->btnText_Click();
    EXPECT_EQ(Module1.gudtEditorQuestions[0].QuestionType, QStringLiteral("T"));
    e->DisplayEditQuestion();
    EXPECT_TRUE(e->picQuestionPicture->isVisible());
    EXPECT_FALSE(e->txtEnterQuestion->isVisible());
}

TEST_F(EditorWindowTest, ChosenPathsThatCannotBeUsedChangeNothing)
{
    frmEditor* e = openEditor();
    // One slash, 300 letters and ".bmp" make 305 characters, well past the limit of 256 named in
    // the message.
    dialogs.answerFile(ScriptedDialogs::chosen({ QStringLiteral("/") + QString(300, QLatin1Char('p')) + ".bmp" }));
    boxes.expect(QStringLiteral("File path exceeds 256 characters in length"));
    e->btnPicture_Click();
    dialogs.answerFile(ScriptedDialogs::cancelled());
    e->btnSound_Click();
    // Checked after both attempts, so neither the refused path nor the cancelled dialog may mark
    // the set as changed.
    EXPECT_FALSE(e->mblnSetChanged);
    EXPECT_TRUE(Module1.gudtEditorQuestions[0].questionText().isEmpty());
    EXPECT_TRUE(e->txtEnterQuestion->isVisible());

    // A picture that went missing still keeps its path in the set.
    Module1.gudtEditorQuestions[0] = question(inRoot(QStringLiteral("gone.jpg")));
    // The message is queued before the display call because DisplayEditQuestion itself looks for
    // the file and reports it missing.
    boxes.expect(QStringLiteral("File not found:\r\n") + inRoot(QStringLiteral("gone.jpg")));
    e->DisplayEditQuestion();
    EXPECT_EQ(Module1.gudtEditorQuestions[0].questionText(), inRoot(QStringLiteral("gone.jpg")));
}

TEST_F(EditorWindowTest, SoundQuestionShowsPlayAndStopInPlaceOfTheFontButtons)
{
    frmEditor* e = openEditor();
    // The test does not create this file: choosing a sound stores its path and type without the
    // sound being there.
    const QString sound = programDir() + QStringLiteral("/Trivia Sets/bell.wav");
    dialogs.answerFile(ScriptedDialogs::chosen({ sound }));
    e->btnSound_Click();
    EXPECT_EQ(dialogs.fileRequests()[0].filters[0].first, QStringLiteral("Audio(*.wav; *.mp3; *.wma)"));
    EXPECT_EQ(Module1.gudtEditorQuestions[0].QuestionType, QStringLiteral("S"));
    // The sound buttons and the font button are checked as a pair, since one replaces the other on
    // the window.
    EXPECT_TRUE(e->frmSoundButtons->isVisible());
    EXPECT_FALSE(e->btnFont->isVisible());
    EXPECT_EQ(e->txtPath->text(), sound);
    EXPECT_TRUE(e->mblnSetChanged);
}

TEST_F(EditorWindowTest, FontColourAndDefaultGoToTheRecordAndThePreview)
{
    frmEditor* e = openEditor();
    e->txtEnterQuestion->setText(QStringLiteral("Styled"));
    FontResult font;
    font.outcome = DialogOutcome::Accepted;
    font.fontName = QStringLiteral("Arial");
    font.fontSize = 36;
    font.bold = true;
    font.italic = false;
    dialogs.answerFont(font);
    e->btnFont_Click();
    // A reference into the table, not a copy, so each later check sees what the handlers have
    // written since. It holds as long as the handlers change this element in place.
    const QuestionRecord& record = Module1.gudtEditorQuestions[0];
    EXPECT_EQ(record.FontName, QStringLiteral("Arial"));
    // Size and colour are kept in the record as text, as they stand in the set file's type line,
    // hence the comparison with a string.
    EXPECT_EQ(record.FontSize, QStringLiteral("36"));
    EXPECT_TRUE(record.FontBold);
    EXPECT_FALSE(record.FontItalic);
    EXPECT_EQ(e->txtDisplayQuestion->font().pointSize(), 36);
    e->txtAnswer->setText(QStringLiteral("Lima"));
    e->grab().save(QDir(QStringLiteral(QUADRIVO_BUILD_DIR)).filePath(QStringLiteral("editor-text.png")));

    // A cancelled colour dialog leaves the preview's colour, which the record then takes.
    dialogs.answerColor({ DialogOutcome::Accepted, 255 });
    e->btnFontColor_Click();
    EXPECT_EQ(record.FontColor, QStringLiteral("255"));
    EXPECT_EQ(e->previewForeColor(), 255);
    // The cancelled answer carries colour 0, so a record that still reads 255 shows that the
    // dialog's value was not used.
    dialogs.answerColor({ DialogOutcome::Cancelled, 0 });
    e->btnFontColor_Click();
    EXPECT_EQ(record.FontColor, QStringLiteral("255"));

    // A cancelled font dialog gives the record the preview's font.
    dialogs.answerFont(FontResult {});
    e->btnFont_Click();
    EXPECT_EQ(record.FontName, QStringLiteral("Arial"));
    EXPECT_EQ(record.FontSize, QStringLiteral("36"));

    e->btnDefault_Click();
    EXPECT_EQ(record.FontName, QStringLiteral("Courier New"));
    EXPECT_EQ(record.FontSize, QStringLiteral("28"));
    // The font dialog had set italic to false, so a true value here comes from the default style.
    // The colour 16777215 is 0xFFFFFF, white.
    EXPECT_TRUE(record.FontItalic);
    EXPECT_EQ(record.FontColor, QStringLiteral("16777215"));
    EXPECT_EQ(e->previewForeColor(), 16777215);
}

TEST_F(EditorWindowTest, RecordsWithUnreadableFontFieldsShowWithTheDefaults)
{
    frmEditor* e = openEditor();
    QuestionRecord odd = question(QStringLiteral("Hand-made"));
    odd.FontName = QStringLiteral("Arial");
    // Neither "big" nor "red" can be read as a number, so the preview falls back to 28 and
    // 16777215, the same values the Default button writes.
    odd.FontSize = QStringLiteral("big");
    odd.FontColor = QStringLiteral("red");
    Module1.gudtEditorQuestions[0] = odd;
    // The record is put straight into the table, past the handlers that would count it, so the
    // count is set by hand.
    Module1.gintEditorQuestionCount = 1;
    e->DisplayEditQuestion();
    EXPECT_EQ(e->txtDisplayQuestion->font().pointSize(), 28);
    EXPECT_EQ(e->previewForeColor(), 16777215);
}

TEST(EditorPreviewFitTest, LongerTextGetsASmallerSizeAndNothingFitsBelowSix)
{
    const QFont font(QStringLiteral("DejaVu Sans"));
    const int shortSize = FitPreviewFontSize(font, QStringLiteral("Peru?"), 6000, 2700);
    // This makes 100 characters against the 5 of the short text. Font and box are the same in both
    // calls, so only the length can account for the smaller size.
    const int longSize = FitPreviewFontSize(font, QStringLiteral("word ").repeated(20), 6000, 2700);
    EXPECT_LE(shortSize, 80);
    EXPECT_GT(shortSize, longSize);
    EXPECT_GE(longSize, 6);
    // The result 5 is one below the smallest size that is tried, 6, and so tells the caller that
    // the text does not fit at all.
    EXPECT_EQ(FitPreviewFontSize(font, QStringLiteral("anything"), 150, 150), 5);
}
