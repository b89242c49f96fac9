/*
 * Tests the file dialog wrapper at two levels. With ScriptedDialogs no window opens: an answer is
 * queued, ShowFileDialog is called, and the recorded request and the result are compared. With
 * UseRealDialogs a Qt dialog opens and the call returns only after it closes, so the callback that
 * operates it has to be registered beforehand. Both levels check the chosen paths, the flags
 * handed back and the outcome of a cancel.
 */
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "game/shell/SaveFileDialog.h"
#include "tests/common/ScriptedUi.h"

namespace {

// Leaves an empty file for the dialog to find. A failed assertion returns from this helper only;
// the calling test is marked as failed but runs on.
void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// Types into the dialog's name box as the operator would. selectFile() leaves the
// box alone once it has the focus, so the outcome would hang on when focus came.
void typeFileName(QFileDialog* dialog, const QString& text)
{
    // The object name that Qt gives the name box in its own dialog. A native dialog has no such
    // child, so this works only while DontUseNativeDialog is set.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(text);
}

} // namespace

TEST(SaveFileDialog, FiltersSplitIntoDescriptionAndPattern)
{
    using Pairs = QList<QPair<QString, QString>>;
    // The description keeps the pattern in its brackets; only the | separates the two parts.
    EXPECT_EQ(SaveFileDialog::parseFilter(QStringLiteral("Data(*.dat)|*.dat")),
        (Pairs { { QStringLiteral("Data(*.dat)"), QStringLiteral("*.dat") } }));
    EXPECT_EQ(SaveFileDialog::parseFilter(QStringLiteral("XML Files(*.xml)|*.xml|All Files (*.*)|*.*")).size(), 2);
    // "Dangling" has no pattern after it, so three parts give one pair.
    EXPECT_EQ(SaveFileDialog::parseFilter(QStringLiteral("Text|*.txt|Dangling")).size(), 1);
    EXPECT_TRUE(SaveFileDialog::parseFilter(QString()).isEmpty());
}

TEST(SaveFileDialog, TheRequestCarriesEveryArgument)
{
    ScriptedDialogs dialogs;
    // The answer carries one flag more than the request, which shows that the result's flags are
    // the dialog's and not a copy of those passed in.
    dialogs.answerFile(
        ScriptedDialogs::chosen({ QStringLiteral("/sets/Quiz.txt") }, OFN_OVERWRITEPROMPT | OFN_EXTENSIONDIFFERENT));
    QWidget owner;
    // Designated initialisers must follow the order in which the fields are declared; those left
    // out keep their defaults.
    const ShowFileDialogResult result = SaveFileDialog::ShowFileDialog({
        .plngFlags = OFN_OVERWRITEPROMPT,
        .pstrInitialFolder = QStringLiteral("/sets"),
        .pstrFilter = QStringLiteral("Game Sets(*.txt)|*.txt"),
        .pintFilterIndex = 1,
        .pstrDefaultExt = QStringLiteral("txt"),
        .pstrProposedName = QString(300, QLatin1Char('q')),
        .pstrDialogTitle = QStringLiteral("Save Game Set"),
        .plngOwnerWindow = &owner,
        .pblnOpen = false,
    });
    ASSERT_EQ(dialogs.fileRequests().size(), 1);
    const FileDialogRequest& r = dialogs.fileRequests().first();
    EXPECT_FALSE(r.open);
    EXPECT_EQ(r.title, QStringLiteral("Save Game Set"));
    EXPECT_EQ(r.initialFolder, QStringLiteral("/sets"));
    EXPECT_EQ(r.filters.size(), 1);
    EXPECT_EQ(r.defaultExt, QStringLiteral("txt"));
    EXPECT_EQ(r.proposedName.size(), 300) << "no 256-character limit";
    EXPECT_EQ(r.flags, OFN_OVERWRITEPROMPT);
    EXPECT_EQ(r.owner, &owner);
    EXPECT_TRUE(result.chosen());
    EXPECT_EQ(result.path(), QStringLiteral("/sets/Quiz.txt"));
    EXPECT_FALSE(result.isMultiple());
    EXPECT_EQ(result.plngFlags, OFN_OVERWRITEPROMPT | OFN_EXTENSIONDIFFERENT);
}

TEST(SaveFileDialog, LeftOutArgumentsGiveAnOpenDialogInTheCurrentFolder)
{
    ScriptedDialogs dialogs;
    dialogs.answerFile(ScriptedDialogs::cancelled());
    SaveFileDialog::ShowFileDialog();
    const FileDialogRequest& r = dialogs.fileRequests().first();
    EXPECT_TRUE(r.open);
    EXPECT_EQ(r.initialFolder, QDir::currentPath());
    EXPECT_TRUE(r.filters.isEmpty());
    // The index counts from 1 and stays 1 even with no filters.
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(r.flags, 0);
}

TEST(SaveFileDialog, ACancelAndAFailureAreToldApartAndKeepTheFlags)
{
    ScriptedDialogs dialogs;
    // Answers are used up in the order they are queued: the first call gets the cancel, the second
    // the failure.
    dialogs.answerFile(ScriptedDialogs::cancelled()).answerFile(ScriptedDialogs::failed(QStringLiteral("no display")));
    const ShowFileDialogResult cancelled = SaveFileDialog::ShowFileDialog({ .plngFlags = OFN_ALLOWMULTISELECT });
    EXPECT_TRUE(cancelled.cancelled());
    EXPECT_FALSE(cancelled.failed());
    // A cancelled result gives an empty path, so callers have to ask cancelled() or failed() to
    // learn why.
    EXPECT_TRUE(cancelled.path().isEmpty());
    EXPECT_EQ(cancelled.plngFlags, OFN_ALLOWMULTISELECT);
    const ShowFileDialogResult failed = SaveFileDialog::ShowFileDialog({ .plngFlags = OFN_ALLOWMULTISELECT });
    EXPECT_TRUE(failed.failed());
    EXPECT_EQ(failed.error, QStringLiteral("no display"));
    EXPECT_EQ(failed.plngFlags, OFN_ALLOWMULTISELECT);
}

TEST(SaveFileDialog, TheRealDialogChoosesOneFile)
{
    UseRealDialogs real;
    QTemporaryDir dir;
    touch(dir.filePath(QStringLiteral("a.dat")));
    touch(dir.filePath(QStringLiteral("b.txt")));
    QStringList shownFilters;
    QStringList listed;
    // Starts as the opposite of what is expected, so the check below also fails if the callback
    // never ran.
    bool confirmsOverwrite = true;
    // Runs while ShowFileDialog below is waiting, so the locals captured by reference are still
    // alive. It must close the dialog, or that call would not return.
    whenWindowAppears<QFileDialog>([&](QFileDialog* dialog) {
        shownFilters = dialog->nameFilters();
        confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        // Canonical paths are compared because the temporary folder may be reached through a
        // symbolic link.
        EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        typeFileName(dialog, QStringLiteral("a.dat"));
        // accept() is protected in QFileDialog but public in QDialog, hence the cast. Being
        // virtual, it still runs the QFileDialog version.
        static_cast<QDialog*>(dialog)->accept(); // the file dialog's own checks run
    });
    const ShowFileDialogResult result = SaveFileDialog::ShowFileDialog({
        .pstrInitialFolder = dir.path(),
        .pstrFilter = QStringLiteral("Data(*.dat)|*.dat"),
    });
    // The pattern is added in brackets of its own, the form Qt takes a filter in, so a description
    // that already names it shows it twice.
    EXPECT_EQ(shownFilters, QStringList { QStringLiteral("Data(*.dat) (*.dat)") });
    EXPECT_FALSE(confirmsOverwrite) << "replacing is asked about only when the flags say so";
    ASSERT_TRUE(result.chosen());
    EXPECT_EQ(QFileInfo(result.path()).canonicalFilePath(),
        QFileInfo(dir.filePath(QStringLiteral("a.dat"))).canonicalFilePath());
    EXPECT_FALSE(result.isMultiple());
}

TEST(SaveFileDialog, TheRealDialogChoosesSeveralFilesAsFullPaths)
{
    UseRealDialogs real;
    QTemporaryDir dir;
    for (const char* name : { "one.dat", "two.dat", "three.dat" })
        touch(dir.filePath(QString::fromLatin1(name)));
    whenWindowAppears<QFileDialog>([](QFileDialog* dialog) {
        // OFN_ALLOWMULTISELECT is what puts the dialog into this mode.
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFiles);
        // Several names fit in the one box when each is in quotes.
        typeFileName(dialog, QStringLiteral("\"one.dat\" \"two.dat\" \"three.dat\""));
        static_cast<QDialog*>(dialog)->accept(); // the file dialog's own checks run
    });
    const ShowFileDialogResult result = SaveFileDialog::ShowFileDialog({
        .plngFlags = OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST,
        .pstrInitialFolder = dir.path(),
        .pstrFilter = QStringLiteral("Data(*.dat)|*.dat"),
    });
    ASSERT_TRUE(result.chosen());
    EXPECT_TRUE(result.isMultiple());
    QStringList names;
    for (const QString& path : result.paths) {
        EXPECT_TRUE(QFileInfo(path).isAbsolute());
        EXPECT_EQ(QFileInfo(path).canonicalPath(), QDir(dir.path()).canonicalPath());
        names.append(QFileInfo(path).fileName());
    }
    // Sorted so that the check does not depend on the order in which the dialog returns the files.
    names.sort();
    EXPECT_EQ(
        names, (QStringList { QStringLiteral("one.dat"), QStringLiteral("three.dat"), QStringLiteral("two.dat") }));
    // Masked to this one bit, so other flags in the result do not matter here.
    EXPECT_EQ(result.plngFlags & OFN_ALLOWMULTISELECT, OFN_ALLOWMULTISELECT);

    // One file out of a multiple choice is plain text.
    whenWindowAppears<QFileDialog>([](QFileDialog* dialog) {
        typeFileName(dialog, QStringLiteral("two.dat"));
        static_cast<QDialog*>(dialog)->accept(); // the file dialog's own checks run
    });
    const ShowFileDialogResult single = SaveFileDialog::ShowFileDialog({
        .plngFlags = OFN_ALLOWMULTISELECT,
        .pstrInitialFolder = dir.path(),
    });
    ASSERT_TRUE(single.chosen());
    // The same flag is set as before, so it is the number of files chosen, not the flag, that
    // makes a result multiple.
    EXPECT_FALSE(single.isMultiple());
    EXPECT_EQ(QFileInfo(single.path()).fileName(), QStringLiteral("two.dat"));
}

TEST(SaveFileDialog, TheRealDialogCancelledGivesNothingAndKeepsTheFlags)
{
    UseRealDialogs real;
    QTemporaryDir dir;
    // Closes the dialog as the operator's Cancel would.
    whenWindowAppears<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    // The one test here that opens the real dialog for saving; the others leave pblnOpen at its
    // default, which opens.
    const ShowFileDialogResult result = SaveFileDialog::ShowFileDialog({
        .plngFlags = OFN_OVERWRITEPROMPT,
        .pstrInitialFolder = dir.path(),
        .pblnOpen = false,
    });
    EXPECT_TRUE(result.cancelled());
    EXPECT_TRUE(result.path().isEmpty());
    // Nothing was chosen, yet the caller gets back the flags it passed in, not zero.
    EXPECT_EQ(result.plngFlags, OFN_OVERWRITEPROMPT);
}
