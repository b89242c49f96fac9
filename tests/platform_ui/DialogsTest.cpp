/*
 * Checks the dialog layer from the inside out: plain conversions of filters and colours, then the
 * real Qt dialogs, then scripted answers that need no window. The real dialogs block their caller
 * until they close, so whenWindowAppears has to be set up before each show call; its callback
 * inspects the open dialog, changes it and accepts or rejects it. The test then compares the
 * returned result with what the callback chose.
 */
#include <QColorDialog>
#include <QFontDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <gtest/gtest.h>

#include "platform/ui/Dialogs.h"
#include "tests/common/ScriptedUi.h"

TEST(Dialogs, NameFiltersShowTheDescriptionAsWritten)
{
    // Semicolons between patterns become blanks inside one pair of brackets, the form Qt expects.
    // A description that already ends in a pattern keeps it and still gets the second bracket.
    const QStringList filters = QtDialogs::nameFilters({ { QStringLiteral("Data(*.dat)"), QStringLiteral("*.dat") },
        { QStringLiteral("Pictures"), QStringLiteral("*.jpg;*.bmp") } });
    EXPECT_EQ(
        filters, (QStringList { QStringLiteral("Data(*.dat) (*.dat)"), QStringLiteral("Pictures (*.jpg *.bmp)") }));
}

TEST(Dialogs, WindowsColoursKeepRedInTheLowByte)
{
    EXPECT_EQ(windowsColorFromRgb(0xFF0000), 255);
    EXPECT_EQ(windowsColorFromRgb(0x00FF00), 65280);
    // Blue sits in the high byte: 0x50 is 80, and 80 * 65536 = 5242880. In the other direction
    // 65535 is 0x00FFFF, red and green full, which gives 0xFFFF00.
    EXPECT_EQ(windowsColorFromRgb(0x000050), 5242880);
    EXPECT_EQ(rgbFromWindowsColor(65535), 0xFFFF00u);
    EXPECT_EQ(rgbFromWindowsColor(16777215), 0xFFFFFFu);
}

TEST(Dialogs, TheRealColourDialogAnswersAWindowsColour)
{
    QtDialogs real;
    int startColour = -1;
    whenWindowAppears<QColorDialog>([&](QColorDialog* dialog) {
        // QColor::rgb() sets the alpha byte to 0xFF for an opaque colour; the mask removes it
        // before the conversion.
        startColour = windowsColorFromRgb(dialog->currentColor().rgb() & 0xFFFFFF);
        dialog->setCurrentColor(QColor(0, 0, 80));
        dialog->accept();
    });
    ColorRequest request;
    request.color = 65535;
    const ColorResult result = real.showColor(request);
    EXPECT_EQ(startColour, 65535);
    EXPECT_EQ(result.outcome, DialogOutcome::Accepted);
    EXPECT_EQ(result.color, 5242880);

    whenWindowAppears<QColorDialog>([](QColorDialog* dialog) { dialog->reject(); });
    const ColorResult cancelled = real.showColor(request);
    EXPECT_EQ(cancelled.outcome, DialogOutcome::Cancelled);
    // A cancelled dialog hands back the colour of the request, so a caller that reads it
    // regardless keeps the old value.
    EXPECT_EQ(cancelled.color, 65535);
}

TEST(Dialogs, TheRealFontDialogAnswersTheChosenStyle)
{
    QtDialogs real;
    QFont start;
    whenWindowAppears<QFontDialog>([&](QFontDialog* dialog) {
        // Read before the new font is set, so it holds what the request put into the dialog: bold
        // at 14 points.
        start = dialog->currentFont();
        dialog->setCurrentFont(QFont(QStringLiteral("DejaVu Sans"), 20, QFont::Normal, true));
        dialog->accept();
    });
    FontRequest request;
    request.fontName = QStringLiteral("DejaVu Sans");
    request.fontSize = 14;
    request.bold = true;
    const FontResult result = real.showFont(request);
    EXPECT_TRUE(start.bold());
    EXPECT_EQ(start.pointSize(), 14);
    EXPECT_EQ(result.outcome, DialogOutcome::Accepted);
    EXPECT_EQ(result.fontSize, 20);
    EXPECT_FALSE(result.bold);
    EXPECT_TRUE(result.italic);
}

TEST(Dialogs, TheRealPrinterDialogAnswersTheCopiesAsSeparateJobs)
{
    QtDialogs real;
    whenWindowAppears<QPrintDialog>([](QPrintDialog* dialog) {
        // The spin box belongs to Qt's own print dialog and is found by its object name, so this
        // step depends on that name.
        auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
        ASSERT_NE(copies, nullptr);
        copies->setValue(2);
        dialog->accept();
    });
    QPrinter printer;
    PrintRequest request;
    const PrintResult result = real.showPrinter(request, printer);
    EXPECT_EQ(result.outcome, DialogOutcome::Accepted);
    EXPECT_EQ(result.copies, 2);
    // The count travels in the result while the printer stays at one. If both held 2, a caller
    // printing one job per copy would get four.
    EXPECT_EQ(printer.copyCount(), 1);

    whenWindowAppears<QPrintDialog>([](QPrintDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(real.showPrinter(request, printer).outcome, DialogOutcome::Cancelled);
}

TEST(Dialogs, ScriptedDialogsAnswerInOrderAndRecordTheRequests)
{
    // While this object lives, Dialogs::current() answers from its queue: the first call gets the
    // path, the second the cancellation, and both requests are kept.
    ScriptedDialogs dialogs;
    dialogs.answerFile(ScriptedDialogs::chosen({ QStringLiteral("/a.txt") })).answerFile(ScriptedDialogs::cancelled());
    FileDialogRequest request;
    request.title = QStringLiteral("Open");
    EXPECT_EQ(Dialogs::current().showFile(request).paths, QStringList { QStringLiteral("/a.txt") });
    EXPECT_EQ(Dialogs::current().showFile(request).outcome, DialogOutcome::Cancelled);
    EXPECT_EQ(dialogs.fileRequests().size(), 2);
}
