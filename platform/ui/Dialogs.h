#pragma once
// The open, save, font, colour and printer dialogs. Every window asks through the one
// service installed here: production shows Qt's own dialogs (never the desktop's, so
// they behave alike everywhere and a test can drive them); tests install scripted
// answers.
//
// A cancelled dialog and a dialog that could not be shown are told apart, so a caller
// can stay silent on a cancel and still report a failure.
#include <QFont>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>

class QPrinter;

// Flags of the open/save dialog, with the values the windows were written against.
enum OpenFileFlags : std::int32_t {
    OFN_READONLY = 0x1,
    OFN_OVERWRITEPROMPT = 0x2,
    OFN_HIDEREADONLY = 0x4,
    OFN_NOCHANGEDIR = 0x8,
    OFN_ALLOWMULTISELECT = 0x200,
    OFN_EXTENSIONDIFFERENT = 0x400,
    OFN_PATHMUSTEXIST = 0x800,
    OFN_FILEMUSTEXIST = 0x1000,
    OFN_CREATEPROMPT = 0x2000,
    OFN_NOREADONLYRETURN = 0x8000,
    OFN_EXPLORER = 0x80000,
    OFN_LONGNAMES = 0x200000,
};

enum class DialogOutcome { Accepted, Cancelled, Failed };

struct FileDialogRequest {
    bool open = true; // false: a save dialog
    QString title; // empty: the dialog's own title
    QString initialFolder; // empty: the current folder of the process
    // File types in the order shown: (description, patterns) as "Data(*.dat)", "*.dat";
    // several patterns are separated by ";".
    QList<QPair<QString, QString>> filters;
    int filterIndex = 1; // 1-based
    QString defaultExt; // appended to a typed name without an extension
    QString proposedName;
    std::int32_t flags = 0; // OpenFileFlags
    QWidget* owner = nullptr;
};

struct FileDialogResult {
    DialogOutcome outcome = DialogOutcome::Cancelled;
    QStringList paths; // full paths, in the dialog's order
    std::int32_t flags = 0; // the flags as the dialog left them
    int filterIndex = 1; // the file type chosen last (1-based)
    QString error; // why it failed
};

struct FontRequest {
    QString title;
    QString fontName;
    double fontSize = 0; // points
    bool bold = false;
    bool italic = false;
    QWidget* owner = nullptr;
};

struct FontResult {
    DialogOutcome outcome = DialogOutcome::Cancelled;
    QString fontName;
    double fontSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
};

struct ColorRequest {
    QString title;
    std::int32_t color = 0; // a Windows colour value: red in the low byte
    QWidget* owner = nullptr;
};

struct ColorResult {
    DialogOutcome outcome = DialogOutcome::Cancelled;
    std::int32_t color = 0; // a Windows colour value
};

struct PrintRequest {
    QString title;
    int copies = 1;
    QWidget* owner = nullptr;
};

struct PrintResult {
    DialogOutcome outcome = DialogOutcome::Cancelled;
    int copies = 1; // each copy is the caller's own print job
    QString error;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual FileDialogResult showFile(const FileDialogRequest& request) = 0;
    virtual FontResult showFont(const FontRequest& request) = 0;
    virtual ColorResult showColor(const ColorRequest& request) = 0;
    // Sets up printer for the job the user chose; printer's own copy count is left at 1.
    virtual PrintResult showPrinter(const PrintRequest& request, QPrinter& printer) = 0;

    // The service in use; Qt's dialogs until another is installed.
    static Dialogs& current();
    // Installs a service (not owned); nullptr goes back to Qt's dialogs.
    static void install(Dialogs* service);
};

// Windows colour value (red low) to QColor's RGB and back.
std::int32_t windowsColorFromRgb(unsigned int rgb);
unsigned int rgbFromWindowsColor(std::int32_t color);

// The production service: QFileDialog, QFontDialog, QColorDialog and QPrintDialog,
// each with DontUseNativeDialog.
class QtDialogs final : public Dialogs {
public:
    FileDialogResult showFile(const FileDialogRequest& request) override;
    FontResult showFont(const FontRequest& request) override;
    ColorResult showColor(const ColorRequest& request) override;
    PrintResult showPrinter(const PrintRequest& request, QPrinter& printer) override;

    // The name filters a QFileDialog shows for the request's file types (the
    // description as written, the patterns in brackets hidden from view).
    static QStringList nameFilters(const QList<QPair<QString, QString>>& filters);
};
