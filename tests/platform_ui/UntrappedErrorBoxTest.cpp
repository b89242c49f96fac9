/*
 * Checks the exact text built from an UntrappedError and the box that shows it. The first two
 * tests fill in the fields and compare the whole string, line breaks and blanks included, for the
 * two forms of the message. The last one passes an error to ShowUntrappedError and reads the title
 * and style from the scripted answerer's log.
 */
#include <gtest/gtest.h>

#include "platform/ui/UntrappedErrorBox.h"
#include "tests/common/ScriptedUi.h"

TEST(UntrappedErrorBox, FileWorkFormEndsWithTheFileName)
{
    UntrappedError error;
    error.number = 75;
    error.description = QStringLiteral("Path/File access error");
    error.location = QStringLiteral("frmEditor");
    error.procedure = QStringLiteral("SaveFile");
    error.fileName = QStringLiteral("/sets/Quiz.txt");
    // No form is set, so this is the default one: a colon after the opening sentence, no empty
    // line, and the file name last. The blank before the first line break is part of the text.
    EXPECT_EQ(untrappedErrorText(error),
        QStringLiteral("An untrapped error has occurred. Please make a \r\n"
                       "note of the following information: \r\n"
                       "Error Number: 75\r\n"
                       "Description: Path/File access error\r\n"
                       "Location: frmEditor\r\n"
                       "Procedure: SaveFile\r\n"
                       "Filename: /sets/Quiz.txt"));
    // The flag drops the line break before the file name and puts nothing in its place, so
    // "SaveFile" and "Filename:" run together.
    error.fileNameOnProcedureLine = true;
    EXPECT_TRUE(untrappedErrorText(error).endsWith(QStringLiteral("Procedure: SaveFileFilename: /sets/Quiz.txt")));
}

TEST(UntrappedErrorBox, PictureFormHasAGapAndNoFileLine)
{
    UntrappedError error;
    error.form = UntrappedError::Form::NoteAndGap;
    error.number = 481;
    error.description = QStringLiteral("Invalid picture");
    error.location = QStringLiteral("frmMain");
    error.procedure = QStringLiteral("ShowPic");
    // Changes only the gap after "occurred." from one blank to two; the full stop and the empty
    // line come from the form.
    error.twoBlanksAfterFirstSentence = true;
    EXPECT_EQ(untrappedErrorText(error),
        QStringLiteral("An untrapped error has occurred.  Please make a \r\n"
                       "note of the following information.\r\n"
                       "\r\n"
                       "Error Number: 481\r\n"
                       "Description: Invalid picture\r\n"
                       "Location: frmMain\r\n"
                       "Procedure: ShowPic"));
}

TEST(UntrappedErrorBox, ShownWithTheProgramTitleAndOnlyOK)
{
    ScriptedMessageBoxes boxes;
    // Must be queued before the call, since a box without a matching expectation fails the test.
    // The procedure name in it shows that the built text reaches the box.
    boxes.expect(QStringLiteral("Procedure: mnuFilePrint"));
    UntrappedError error;
    error.form = UntrappedError::Form::NoteAndGap;
    error.procedure = QStringLiteral("mnuFilePrint");
    ShowUntrappedError(error);
    ASSERT_EQ(boxes.log().size(), 1);
    EXPECT_EQ(boxes.log()[0].title, QStringLiteral("Quadrivo"));
    EXPECT_EQ(boxes.log()[0].style, vbOKOnly);
}
