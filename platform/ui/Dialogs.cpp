/*
 * Hands callers the installed dialog service or Qt's own, and implements the latter. A show method
 * first makes sure widgets can be shown, then copies the request into a dialog, blocks in exec and
 * copies the choice into the result. Results start out as Cancelled, so an early return after exec
 * reports a cancel, while Failed is set explicitly. Colours change their byte order on the way in
 * and out.
 */
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// Not owned: an installed service must outlive its use here, so install nullptr or another one
// before it is destroyed.
Dialogs* g_installedDialogs = nullptr;

// False with no application object or one without widgets; Qt ends the process when a widget is
// made without a QApplication.
bool haveWindowSystem()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

QString startFolder(const QString& requested)
{
    if (!requested.isEmpty()) {
        QString folder = requested;
        // Backslashes are turned first, so that "shows\data" is looked up as "shows/data". A
        // folder that is missing, or is a file, gives the current folder instead.
        folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::currentPath();
}

} // namespace

Dialogs& Dialogs::current()
{
    static QtDialogs production;
    return g_installedDialogs ? *g_installedDialogs : production;
}

void Dialogs::install(Dialogs* service)
{
    g_installedDialogs = service;
}

std::int32_t windowsColorFromRgb(unsigned int rgb)
{
    // Swaps the red and blue bytes: 0x112233 becomes 0x332211. The masks drop an alpha byte.
    const unsigned int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    return std::int32_t(r | (g << 8) | (b << 16));
}

unsigned int rgbFromWindowsColor(std::int32_t color)
{
    // Made unsigned so that a negative value shifts without its sign; the top byte is ignored, so
    // -1 gives 0xFFFFFF.
    const unsigned int c = unsigned(color);
    const unsigned int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    return (r << 16) | (g << 8) | b;
}

QStringList QtDialogs::nameFilters(const QList<QPair<QString, QString>>& filters)
{
    // Qt reads the patterns from the last brackets of each filter; with the details
    // hidden the user sees the description exactly as the caller wrote it.
    QStringList result;
    for (const auto& [description, patterns] : filters) {
        QString spaced = patterns;
        spaced.replace(QLatin1Char(';'), QLatin1Char(' '));
        // "Data(*.dat)" with "*.dat;*.txt" becomes "Data(*.dat) (*.dat *.txt)". Both texts go in
        // with one arg call, so a "%2" inside a description is left as it is.
        result.append(QStringLiteral("%1 (%2)").arg(description, spaced.simplified()));
    }
    return result;
}

FileDialogResult QtDialogs::showFile(const FileDialogRequest& request)
{
    FileDialogResult result;
    // Copied up front, so a cancelled or failed dialog hands back the caller's own flags and file
    // type.
    result.flags = request.flags;
    result.filterIndex = request.filterIndex;
    if (!haveWindowSystem()) {
        result.outcome = DialogOutcome::Failed;
        result.error = QStringLiteral("No window system to show a file dialog on.");
        return result;
    }

    QFileDialog dialog(request.owner);
    // Options come before the other settings, as Qt asks, the choice against a native dialog above
    // all.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    if (!request.title.isEmpty())
        dialog.setWindowTitle(request.title);
    dialog.setDirectory(startFolder(request.initialFolder));

    const QStringList filters = nameFilters(request.filters);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // An index outside the list falls back to the first type: with three filters, 0 and 4 both
        // select number 1.
        const int index = request.filterIndex >= 1 && request.filterIndex <= filters.size() ? request.filterIndex : 1;
        dialog.selectNameFilter(filters.at(index - 1));
    }
    // Leading dots go, so ".dat" becomes "dat", the form QFileInfo::suffix gives for the
    // comparison at the end.
    QString ext = request.defaultExt;
    while (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    if (!ext.isEmpty())
        dialog.setDefaultSuffix(ext);

    // Multiple selection is tested first and also limits the choice to existing files, whether or
    // not OFN_FILEMUSTEXIST is set.
    if (request.open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        if (request.flags & OFN_ALLOWMULTISELECT)
            dialog.setFileMode(QFileDialog::ExistingFiles);
        else if (request.flags & OFN_FILEMUSTEXIST)
            dialog.setFileMode(QFileDialog::ExistingFile);
        else
            dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    // Replacing a file is asked about only where the caller wants it asked.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(request.flags & OFN_OVERWRITEPROMPT));
    if (!request.proposedName.isEmpty())
        dialog.selectFile(request.proposedName);

    if (dialog.exec() != QDialog::Accepted) {
        result.outcome = DialogOutcome::Cancelled;
        return result;
    }
    result.paths = dialog.selectedFiles();
    if (result.paths.isEmpty()) {
        result.outcome = DialogOutcome::Failed;
        result.error = QStringLiteral("The file dialog closed without a file.");
        return result;
    }
    result.outcome = DialogOutcome::Accepted;
    // Back to counting from 1. Two types with the same text both give the number of the first.
    if (!filters.isEmpty())
        result.filterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
    // Cleared first, since the request may have carried it in. Only the first path is compared:
    // with "dat" as default, "show.DAT" leaves the flag off and "show.txt" sets it.
    result.flags &= ~std::int32_t(OFN_EXTENSIONDIFFERENT);
    if (!ext.isEmpty() && QFileInfo(result.paths.first()).suffix().compare(ext, Qt::CaseInsensitive) != 0)
        result.flags |= OFN_EXTENSIONDIFFERENT;
    return result;
}

FontResult QtDialogs::showFont(const FontRequest& request)
{
    FontResult result;
    if (!haveWindowSystem()) {
        result.outcome = DialogOutcome::Failed;
        return result;
    }
    QFont initial(request.fontName);
    // A size of 0 or less keeps the default size of the font.
    if (request.fontSize > 0)
        initial.setPointSizeF(request.fontSize);
    initial.setBold(request.bold);
    initial.setItalic(request.italic);

    QFontDialog dialog(initial, request.owner);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (!request.title.isEmpty())
        dialog.setWindowTitle(request.title);
    if (dialog.exec() != QDialog::Accepted)
        return result;
    const QFont chosen = dialog.selectedFont();
    result.outcome = DialogOutcome::Accepted;
    result.fontName = chosen.family();
    // This is -1 for a font whose size was set in pixels.
    result.fontSize = chosen.pointSizeF();
    result.bold = chosen.bold();
    result.italic = chosen.italic();
    result.underline = chosen.underline();
    result.strikethrough = chosen.strikeOut();
    return result;
}

ColorResult QtDialogs::showColor(const ColorRequest& request)
{
    ColorResult result;
    // A cancel or a failure thus returns the colour the caller came with.
    result.color = request.color;
    if (!haveWindowSystem()) {
        result.outcome = DialogOutcome::Failed;
        return result;
    }
    QColorDialog dialog(QColor::fromRgb(rgbFromWindowsColor(request.color)), request.owner);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (!request.title.isEmpty())
        dialog.setWindowTitle(request.title);
    if (dialog.exec() != QDialog::Accepted)
        return result;
    result.outcome = DialogOutcome::Accepted;
    result.color = windowsColorFromRgb(dialog.selectedColor().rgb() & 0xFFFFFF);
    return result;
}

PrintResult QtDialogs::showPrinter(const PrintRequest& request, QPrinter& printer)
{
    PrintResult result;
    result.copies = request.copies;
    if (!haveWindowSystem()) {
        result.outcome = DialogOutcome::Failed;
        result.error = QStringLiteral("No window system to show a printer dialog on.");
        return result;
    }
    // Set before the dialog is made, so that it opens with the caller's count; less than 1 counts
    // as 1.
    printer.setCopyCount(request.copies > 0 ? request.copies : 1);
    QPrintDialog dialog(&printer, request.owner);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (!request.title.isEmpty())
        dialog.setWindowTitle(request.title);
    if (dialog.exec() != QDialog::Accepted)
        return result;
    result.outcome = DialogOutcome::Accepted;
    // Read before the count is reset below. For 3 copies the caller gets 3 and the printer 1; with
    // 3 left in both, three jobs would print nine copies.
    result.copies = printer.copyCount() > 0 ? printer.copyCount() : 1;
    // The caller prints each copy as a job of its own.
    printer.setCopyCount(1);
    return result;
}
