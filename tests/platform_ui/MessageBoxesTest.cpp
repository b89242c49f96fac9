/*
 * Checks message boxes in three ways: decoding a style number, answering from a script, and
 * driving a real QMessageBox. MsgBox() goes to the scripted answerer while one exists, and the
 * real box is clicked by a callback set up before the blocking call. The last tests turn to
 * misuse: a box without a script, an expected box that never comes and a window left open must
 * each report a failure and still return, so that a test run cannot hang.
 */
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/ui/MessageBoxes.h"
#include "tests/common/ScriptedUi.h"

TEST(MessageBoxes, StylesDecodeIntoButtonsIconAndDefault)
{
    // The style is a sum of independent parts for buttons, icon and default. The default button is
    // answered counting from zero, so vbDefaultButton2 gives 1.
    const std::int32_t style = vbYesNoCancel + vbQuestion + vbDefaultButton2;
    EXPECT_EQ(MsgBoxStyle::buttonResults(style), (QList<VbMsgBoxResult> { vbYes, vbNo, vbCancel }));
    EXPECT_EQ(MsgBoxStyle::icon(style), vbQuestion);
    EXPECT_EQ(MsgBoxStyle::defaultButton(style), 1);
    EXPECT_EQ(MsgBoxStyle::describe(style), QStringLiteral("vbYesNoCancel + vbQuestion + vbDefaultButton2"));
    // Escape answers Cancel where there is such a button and OK where that is the only one; 0
    // stands for no answer.
    EXPECT_EQ(MsgBoxStyle::escapeResult(vbYesNoCancel), vbCancel);
    EXPECT_EQ(MsgBoxStyle::escapeResult(vbOKOnly + vbCritical), vbOK);
    EXPECT_EQ(MsgBoxStyle::escapeResult(vbYesNo), VbMsgBoxResult(0)) << "a Yes/No box cannot be closed";
}

TEST(MessageBoxes, TheScriptedAnswererLogsEveryBoxAndAnswersInOrder)
{
    ScriptedMessageBoxes boxes;
    // The text given here needs to be only a part of the message that is shown.
    boxes.expect(QStringLiteral("screen resolution"), vbNo).expect(QString(), vbOK);
    EXPECT_EQ(MsgBox(QStringLiteral("Would you like to set your screen resolution?"), vbYesNoCancel + vbQuestion,
                  QStringLiteral("Adjust Screen Resolution?")),
        vbNo);
    EXPECT_EQ(MsgBox(QStringLiteral("File not found:") + vbCrLf + QStringLiteral("/x.bmp")), vbOK);
    ASSERT_EQ(boxes.log().size(), 2);
    EXPECT_EQ(boxes.log()[0].title, QStringLiteral("Adjust Screen Resolution?"));
    EXPECT_EQ(boxes.log()[0].style, vbYesNoCancel + vbQuestion);
    EXPECT_EQ(boxes.log()[1].title, QStringLiteral("Quadrivo")) << "an empty title shows the application's";
}

TEST(MessageBoxes, TheRealBoxShowsTheStyleAndReturnsThePressedButton)
{
    QtMessageBoxes real;
    QStringList buttons;
    QString shownText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString defaultText;
    // Runs while show() is blocking. Everything is copied into locals because the box is only
    // examined while open, and the click on No ends the wait.
    whenWindowAppears<QMessageBox>([&](QMessageBox* box) {
        for (QAbstractButton* b : box->buttons())
            buttons.append(box->standardButton(b) == QMessageBox::Yes ? QStringLiteral("Yes")
                    : box->standardButton(b) == QMessageBox::No       ? QStringLiteral("No")
                                                                      : QStringLiteral("other"));
        shownText = box->text();
        icon = box->icon();
        if (box->defaultButton())
            defaultText = box->standardButton(box->defaultButton()) == QMessageBox::No ? QStringLiteral("No")
                                                                                       : QStringLiteral("Yes");
        box->button(QMessageBox::No)->click();
    });
    const VbMsgBoxResult answer = real.show(nullptr, QStringLiteral("Line one") + vbCrLf + QStringLiteral("Line two"),
        vbYesNo + vbExclamation + vbDefaultButton2, QStringLiteral("Quadrivo"));
    EXPECT_EQ(answer, vbNo);
    // The order of the buttons depends on the platform's style, so they are sorted before the
    // comparison.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList { QStringLiteral("No"), QStringLiteral("Yes") }));
    // The CR LF pair of the message reaches the box as a single line feed.
    EXPECT_EQ(shownText, QStringLiteral("Line one\nLine two"));
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(defaultText, QStringLiteral("No"));
}

TEST(MessageBoxes, ABoxNobodyScriptedFailsTheTestInsteadOfWaiting)
{
    // The macro accepts exactly one failure with this text, so the inner EXPECT_EQ has to hold: an
    // unscripted box still answers, vbCancel here and vbNo for the Yes/No box below.
    EXPECT_NONFATAL_FAILURE(
        EXPECT_EQ(MsgBox(QStringLiteral("Really?"), vbYesNoCancel), vbCancel), "message box with no script");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedMessageBoxes boxes;
            EXPECT_EQ(MsgBox(QStringLiteral("Sure?"), vbYesNo), vbNo);
        },
        "unexpected message box");
    // The failure comes when the answerer is destroyed with an expectation left over, so its whole
    // life must lie inside the macro.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedMessageBoxes boxes;
            boxes.expect(QStringLiteral("never shown"));
        },
        "expected message box never came");
    EXPECT_NONFATAL_FAILURE(Dialogs::current().showFile({}), "file dialog with no script");
}

TEST(MessageBoxes, AWindowTheTestsStepLeavesOpenFailsTheTestInsteadOfWaiting)
{
    QDialog dialog;
    bool stepRan = false;
    // The step leaves the dialog open, so exec() would wait for good. The helper reports the
    // failure and closes the dialog, which makes exec() return Rejected.
    EXPECT_NONFATAL_FAILURE(
        {
            whenWindowAppears<QDialog>([&](QDialog*) { stepRan = true; }, 200);
            EXPECT_EQ(dialog.exec(), QDialog::Rejected);
        },
        "the window stayed open");
    // Shows that the window did appear and the step was run, so the failure is about closing.
    EXPECT_TRUE(stepRan);
    EXPECT_FALSE(dialog.isVisible());
}
