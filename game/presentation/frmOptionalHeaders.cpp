/*
 * Edits up to four header lines, each box carrying its own text, font and colours. Files are
 * written from the boxes, while Module1.gudtOptionalHeaders holds the copy the show works with.
 * Loading goes from a file through Module1 into the boxes; OK goes the other way, saving the boxes
 * and then copying them into Module1. The font and colour buttons change box and Module1 together.
 * Open() disables the boards before showing the dialog, and each way out must pass through
 * hideAndGiveBack() to enable them again.
 */
#include "game/presentation/frmOptionalHeaders.h"

#include "game/presentation/HeaderFile.h"
#include "game/presentation/OptionalHeaders.h"
#include "game/presentation/frmAnswerPopup.h"
#include "game/shell/FormControls.h"
#include "game/shell/MainWindowForms.h"
#include "game/shell/ModuleState.h"
#include "game/shell/SaveFileDialog.h"
#include "game/shell/SettingsStore.h"
#include "game/shell/ShellRoutines.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Numbers.h"
#include "platform/core/Paths.h"
#include "platform/core/RegularFile.h"
#include "platform/core/Twips.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/OneLineValidator.h"
#include "platform/ui/UntrappedErrorBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>

namespace {
// Position and size come in twips, but yOffset is already in pixels (the menu bar's height), so it
// is added after the conversion. At 15 twips a pixel, left 120 becomes 8.
QPushButton* button(
    QWidget* parent, const QString& name, const QString& caption, int left, int top, int width, int height, int yOffset)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setFont(Controls::designFont(QStringLiteral("Arial"), 7.5));
    b->setGeometry(
        Twips::toPixels(left), Twips::toPixels(top) + yOffset, Twips::toPixels(width), Twips::toPixels(height));
    return b;
}

// Each failure is reported under number 75, whatever its cause; only the description varies, with
// a standard text when the caller has none.
void fileError(const QString& procedure, const QString& path, const QString& description)
{
    UntrappedError e;
    e.form = UntrappedError::Form::FileWork;
    e.number = 75;
    e.description = description.isEmpty() ? QStringLiteral("Path/File access error") : description;
    e.location = activeWindowName();
    e.procedure = procedure;
    e.fileName = path;
    e.fileNameOnProcedureLine = true;
    ShowUntrappedError(e);
}

// The texts of a header file cannot hold a double quote; it becomes a single one.
QString storable(const QString& text)
{
    QString t = text;
    return t.replace(QLatin1Char('"'), QLatin1Char('\''));
}
} // namespace

frmOptionalHeaders::frmOptionalHeaders()
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(FormName);
    MainWindowForms::BelongToMainWindow(this);
    setWindowTitle(QStringLiteral("Optional Headers"));
    // Dark behind the background picture, so the white label reads without it too.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 80));
    setPalette(palette);
    // The menu comes first because its height shifts everything else down and is added to the
    // window's fixed height.
    const int y = buildMenu();
    setFixedSize(Twips::toPixels(9990), Twips::toPixels(4005) + y);
    buildBoxes(y);
    buildButtons(y);
    connectHandlers();
    // Gives the boxes their default look before Form_Load(), which may fill only some of them or
    // none; the rest keep these defaults.
    ClearHeaderBoxes();
    Form_Load();
}

int frmOptionalHeaders::buildMenu()
{
    auto* bar = new QMenuBar(this);
    QMenu* mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuFileOpen = mnuFile->addAction(QStringLiteral("&Open"));
    mnuFileSave = mnuFile->addAction(QStringLiteral("&Save"));
    mnuFileSaveAs = mnuFile->addAction(QStringLiteral("Save &As"));
    mnuFile->addSeparator();
    mnuFileExit = mnuFile->addAction(QStringLiteral("E&xit"));
    // The bar would otherwise inherit the dark window colour set on the dialog, so it paints its
    // own background with the application's palette.
    bar->setAutoFillBackground(true);
    bar->setPalette(QApplication::palette(bar));
    // The bar has not been laid out yet, so its height is taken from the size hint.
    const int y = bar->sizeHint().height();
    bar->setGeometry(0, 0, Twips::toPixels(9990), y);
    return y;
}

void frmOptionalHeaders::buildBoxes(int y)
{
    // Created before the other controls of the client area, so they stack above the picture.
    Image1 = new Controls::ImageControl(this, QStringLiteral("Image1"));
    Image1->Move(0, 0, 9990, 4005);
    // Move() above works in twips and sets the size; this move() works in pixels and shifts the
    // picture below the menu bar.
    Image1->move(0, y);
    Image1->LoadPicture(Popups::BackgroundPicturePath());

    chkBaseImage = new QCheckBox(this);
    chkBaseImage->setObjectName(QStringLiteral("chkBaseImage"));
    chkBaseImage->setGeometry(Twips::toPixels(120), Twips::toPixels(90) + y, 20, 20);
    lblBaseImage = new QLabel(QStringLiteral("Show base header along with optional headers."), this);
    lblBaseImage->setObjectName(QStringLiteral("lblBaseImage"));
    lblBaseImage->setStyleSheet(QStringLiteral("color: white;"));
    lblBaseImage->setGeometry(Twips::toPixels(480), Twips::toPixels(90) + y, Twips::toPixels(6000), 20);

    for (int i = 0; i < 4; ++i) {
        // Rows are 675 twips apart: tops 480, 1155, 1830 and 2505. The last box ends at 2505 + 615
        // = 3120, clear of the bottom buttons at 3300.
        const int top = 480 + i * 675;
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtOptionalHeader_%1").arg(i));
        box->setAlignment(Qt::AlignCenter);
        OneLineValidator::install(box); // each box is one line of the header file
        box->setGeometry(Twips::toPixels(120), Twips::toPixels(top) + y, Twips::toPixels(7290), Twips::toPixels(615));
        txtOptionalHeader[i] = box;
        // The three buttons sit centred on their box: 120 above, 375 high and 120 below make its
        // 615 twips.
        btnOpt1Font[i] = button(
            this, QStringLiteral("btnOpt1Font_%1").arg(i), QStringLiteral("Font"), 7470, top + 120, 690, 375, y);
        btnOpt1Fg[i] = button(
            this, QStringLiteral("btnOpt1Fg_%1").arg(i), QStringLiteral("Font Color"), 8190, top + 120, 870, 375, y);
        btnOpt1Bg[i] = button(
            this, QStringLiteral("btnOpt1Bg_%1").arg(i), QStringLiteral("Background"), 9090, top + 120, 870, 375, y);
    }
}

void frmOptionalHeaders::buildButtons(int y)
{
    btnOpen = button(this, QStringLiteral("btnOpen"), QStringLiteral("Open"), 120, 3300, 1215, 495, y);
    btnSave = button(this, QStringLiteral("btnSave"), QStringLiteral("Save"), 1455, 3300, 1215, 495, y);
    btnCancel = button(this, QStringLiteral("btnCancel"), QStringLiteral("Cancel"), 5640, 3300, 1215, 495, y);
    btnClearAll = button(this, QStringLiteral("btnClearAll"), QStringLiteral("Clear All"), 6975, 3300, 1215, 495, y);
    btnOK = button(this, QStringLiteral("btnOK"), QStringLiteral("OK"), 8310, 3300, 1215, 495, y);
}

void frmOptionalHeaders::connectHandlers()
{
    for (int i = 0; i < 4; ++i) {
        // The row number is captured by value, since i is gone by the time a button is clicked.
        connect(btnOpt1Font[i], &QPushButton::clicked, this, [this, i] { btnOpt1Font_Click(i); });
        connect(btnOpt1Fg[i], &QPushButton::clicked, this, [this, i] { btnOpt1Fg_Click(i); });
        connect(btnOpt1Bg[i], &QPushButton::clicked, this, [this, i] { btnOpt1Bg_Click(i); });
    }
    // Open and Save share their handlers with the menu. Cancel and Exit do not: Exit saves
    // Headers.txt first, Cancel saves nothing.
    connect(btnOpen, &QPushButton::clicked, this, &frmOptionalHeaders::mnuFileOpen_Click);
    connect(btnSave, &QPushButton::clicked, this, &frmOptionalHeaders::mnuFileSave_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmOptionalHeaders::btnCancel_Click);
    connect(btnClearAll, &QPushButton::clicked, this, &frmOptionalHeaders::btnClearAll_Click);
    connect(btnOK, &QPushButton::clicked, this, &frmOptionalHeaders::btnOK_Click);
    connect(mnuFileOpen, &QAction::triggered, this, &frmOptionalHeaders::mnuFileOpen_Click);
    connect(mnuFileSave, &QAction::triggered, this, &frmOptionalHeaders::mnuFileSave_Click);
    connect(mnuFileSaveAs, &QAction::triggered, this, &frmOptionalHeaders::mnuFileSaveAs_Click);
    connect(mnuFileExit, &QAction::triggered, this, &frmOptionalHeaders::mnuFileExit_Click);
}

void frmOptionalHeaders::Form_Load()
{
    // ReadFromHeaderFile on this dialog.
    if (ApplyHeadersFile(QDateTime::currentDateTime()))
        FillHeaderBoxes();
    // Headers already in use are shown even if the file was not applied. Only the counted slots
    // are touched: with a count of 2, boxes 0 and 1 are set and the others stay as they are. The
    // test against 4 keeps the index within the boxes.
    if (Module1.gblnOptionalHeaders) {
        for (int i = 0; i < Module1.gintOptionalHeaderCount && i < 4; ++i) {
            const OptionalHeader& h = Module1.gudtOptionalHeaders[i];
            ApplyHeaderStyle(txtOptionalHeader[i], h.Text.trimmed(), h.FontName, h.FontSize, h.FontBold, h.FontItalic,
                h.ForeColor, h.BackColor);
        }
    }
}

// Shows all four slots of Module1 whatever gintOptionalHeaderCount says, so Module1 must be up to
// date before the call.
void frmOptionalHeaders::FillHeaderBoxes()
{
    chkBaseImage->setChecked(Module1.gblnShowBaseHeader);
    for (int i = 0; i < 4; ++i) {
        const OptionalHeader& h = Module1.gudtOptionalHeaders[i];
        ApplyHeaderStyle(
            txtOptionalHeader[i], h.Text, h.FontName, h.FontSize, h.FontBold, h.FontItalic, h.ForeColor, h.BackColor);
    }
}

// Resets the boxes only; Module1 and the files keep their contents. After Clear All, it takes OK
// to switch the headers off.
void frmOptionalHeaders::ClearHeaderBoxes()
{
    for (QLineEdit* box : txtOptionalHeader)
        ApplyHeaderStyle(box, QString(), QStringLiteral("Comic Sans MS"), 18, true, false, QStringLiteral("65535"),
            QStringLiteral("5242880"));
}

// Takes everything from the boxes, not from Module1, so it must run before the boxes are cleared.
// A failed write shows the error under the caller's procedure name and returns false.
bool frmOptionalHeaders::writeHeaderFile(const QString& path, const QString& procedure)
{
    std::array<HeaderFile::BoxLine, HeaderFile::Lines> lines;
    // Four entries are filled, so HeaderFile::Lines must not be smaller than 4.
    for (int i = 0; i < 4; ++i) {
        const QLineEdit* box = txtOptionalHeader[i];
        lines[i] = { storable(box->text()), box->font().family(), box->font().pointSizeF(), box->font().bold(),
            box->font().italic(), HeaderBoxForeColor(box), HeaderBoxBackColor(box) };
    }
    QString why;
    if (AtomicFile::write(path, HeaderFile::compose(QDateTime::currentDateTime(), lines), &why))
        return true;
    fileError(procedure, path, why);
    return false;
}

bool frmOptionalHeaders::SaveToZQVD()
{
    return writeHeaderFile(HeaderFile::headersTxtPath(), QStringLiteral("SaveToZQVD"));
}

// The counterpart of DisableBoards() in Open(). hide() sends no close event, so OK, Cancel and
// Exit do not go through closeEvent() and its unloading. Exit is the one caller that passes false
// and leaves the focus alone.
void frmOptionalHeaders::hideAndGiveBack(bool focusMain)
{
    MainWindowForms::EnableBoards(this);
    if (focusMain)
        MainWindowForms::FocusMainWindow(this);
    hide();
}

void frmOptionalHeaders::btnOK_Click()
{
    SaveToZQVD();
    // saveKey() is given just the key's name, so the new value is put into Module1 first.
    Module1.gblnShowBaseHeader = chkBaseImage->isChecked();
    SettingsStore::saveKey(QStringLiteral("ShowBaseHeader"));
    hideAndGiveBack(true);
    // The headers in use end at the first blank box. With "A", blank, "C" the count becomes 1 and
    // "C" is not used, though the file saved above still holds it.
    for (int i = 0; i < 4; ++i) {
        const QLineEdit* box = txtOptionalHeader[i];
        const QString text = box->text().trimmed();
        if (text.isEmpty())
            break;
        Module1.gintOptionalHeaderCount = static_cast<std::int16_t>(i + 1);
        OptionalHeader& h = Module1.gudtOptionalHeaders[i];
        h.Text = text;
        h.FontName = box->font().family();
        // A size that does not convert to an integer leaves the stored one in place.
        h.FontSize = Numbers::toInteger(box->font().pointSizeF()).value_or(h.FontSize);
        h.FontBold = box->font().bold();
        h.FontItalic = box->font().italic();
        h.ForeColor = QString::number(HeaderBoxForeColor(box));
        h.BackColor = QString::number(HeaderBoxBackColor(box));
    }
    // The first box alone decides. If it is blank, the loop ended before setting a count, so the
    // old count and slots remain and this flag is what turns the headers off.
    Module1.gblnOptionalHeaders = !txtOptionalHeader[0]->text().trimmed().isEmpty();
}

void frmOptionalHeaders::btnCancel_Click()
{
    ClearHeaderBoxes();
    hideAndGiveBack(true);
}

// Closing the window acts like Cancel: the boxes are blanked and nothing is written.
void frmOptionalHeaders::closeEvent(QCloseEvent* event)
{
    ClearHeaderBoxes();
    hideAndGiveBack(true);
    // The close box unloads the dialog (the window registry deletes it); the next opening
    // loads it, and Headers.txt, again.
    event->accept();
}

void frmOptionalHeaders::btnClearAll_Click()
{
    ClearHeaderBoxes();
}

// Saves first, because clearing the boxes would leave only blanks to write. Unlike OK, it does not
// copy the boxes into Module1, so the headers in use do not change here.
void frmOptionalHeaders::mnuFileExit_Click()
{
    SaveToZQVD();
    ClearHeaderBoxes();
    hideAndGiveBack(false);
}

void frmOptionalHeaders::btnOpt1Font_Click(int Index)
{
    // The dialog starts from the slot in Module1, not from the box. A slot with size 0 and no font
    // name opens at MS Sans Serif 20, even while its box shows the default Comic Sans MS 18.
    OptionalHeader& h = Module1.gudtOptionalHeaders[Index];
    if (h.FontSize == 0)
        h.FontSize = 20;
    if (h.FontName.isEmpty())
        h.FontName = QStringLiteral("MS Sans Serif");
    FontRequest request;
    request.fontName = h.FontName;
    request.fontSize = h.FontSize;
    request.bold = h.FontBold;
    request.italic = h.FontItalic;
    request.owner = this;
    FontResult chosen = Dialogs::current().showFont(request);
    if (chosen.outcome != DialogOutcome::Accepted) {
        // A cancelled dialog hands back what it started with.
        chosen.fontName = request.fontName;
        chosen.fontSize = request.fontSize;
        chosen.bold = request.bold;
        chosen.italic = request.italic;
    }
    QLineEdit* box = txtOptionalHeader[Index];
    QFont font = box->font();
    font.setBold(chosen.bold);
    // Qt needs a point size above zero, so anything else becomes 20.
    font.setPointSizeF(chosen.fontSize > 0 ? chosen.fontSize : 20);
    font.setFamily(chosen.fontName.isEmpty() ? QStringLiteral("Comic Sans MS") : chosen.fontName);
    font.setItalic(chosen.italic);
    box->setFont(font);
    h.FontBold = chosen.bold;
    h.FontItalic = chosen.italic;
    // The slot holds a whole number while the box keeps the exact size: 10.5 stays 10.5 in the box
    // but is stored as an integer.
    h.FontSize = Numbers::toInteger(chosen.fontSize).value_or(h.FontSize);
    h.FontName = chosen.fontName;
}

void frmOptionalHeaders::btnOpt1Fg_Click(int Index)
{
    pickColor(Index, true);
}

void frmOptionalHeaders::btnOpt1Bg_Click(int Index)
{
    pickColor(Index, false);
}

// Both colours are read first because SetHeaderBoxColors() sets the pair; the one not being picked
// is passed back unchanged. The choice reaches Module1 at once, as a decimal string, without
// waiting for OK.
void frmOptionalHeaders::pickColor(int Index, bool foreground)
{
    QLineEdit* box = txtOptionalHeader[Index];
    const std::int32_t fore = HeaderBoxForeColor(box);
    const std::int32_t back = HeaderBoxBackColor(box);
    ColorRequest request;
    request.color = foreground ? fore : back;
    request.owner = this;
    const ColorResult chosen = Dialogs::current().showColor(request);
    // A cancelled dialog hands back the colour it started from.
    const std::int32_t colour = chosen.outcome == DialogOutcome::Accepted ? chosen.color : request.color;
    OptionalHeader& h = Module1.gudtOptionalHeaders[Index];
    if (foreground) {
        SetHeaderBoxColors(box, colour, back);
        h.ForeColor = QString::number(colour);
    } else {
        SetHeaderBoxColors(box, fore, colour);
        h.BackColor = QString::number(colour);
    }
}

void frmOptionalHeaders::mnuFileOpen_Click()
{
    FileDialogRequest request;
    request.open = true;
    request.owner = this;
    const FileDialogResult answer = Dialogs::current().showFile(request);
    if (answer.outcome != DialogOutcome::Accepted || answer.paths.isEmpty() || answer.paths.first().isEmpty())
        return;
    const QString path = answer.paths.first();
    // A regular file only: a pipe would wait for a writer, and a device such as /dev/zero
    // would run on without a line end for ever.
    QFile file;
    QString why;
    if (RegularFile::open(file, Paths::resolve(path), false, &why) != RegularFile::Status::Opened) {
        fileError(QStringLiteral("mnuFileOpen"), path, why);
        return;
    }
    // The file's age does not matter here; lines that cannot be read leave their slots.
    const HeaderFile::Parsed parsed = HeaderFile::read(file);
    for (int i = 0; i < HeaderFile::Lines; ++i)
        if (parsed.lines[i])
            Module1.gudtOptionalHeaders[i] = *parsed.lines[i];
    FillHeaderBoxes();
    // Set only after a successful read, so a failed or cancelled Open leaves Save writing to the
    // earlier file.
    mstrFileName = path;
}

void frmOptionalHeaders::mnuFileSave_Click()
{
    // Without an opened file there is no target yet, so Save asks for one. With one, it overwrites
    // without a question.
    if (mstrFileName.trimmed().isEmpty()) {
        mnuFileSaveAs_Click();
        return;
    }
    writeHeaderFile(Paths::resolve(mstrFileName), QStringLiteral("mnuFileSave"));
}

void frmOptionalHeaders::mnuFileSaveAs_Click()
{
    ShowFileDialogArgs args;
    args.pstrFilter = QStringLiteral("Text(*.txt)|*.txt");
    args.pblnOpen = false;
    args.plngOwnerWindow = this;
    const QString path = SaveFileDialog::ShowFileDialog(args).path();
    if (path.isEmpty())
        return;
    // Tests the resolved path, the same one that is written below. Answering No ends the command
    // with nothing written.
    if (QFileInfo(Paths::resolve(path)).exists()
        && MsgBox(QStringLiteral("File already exists. Select Yes to overwrite"), vbYesNo) == vbNo)
        return;
    writeHeaderFile(Paths::resolve(path), QStringLiteral("mnuFileSaveAs"));
}

namespace OptionalHeadersDialog {
// Registers the factory on the first call only; the registry then supplies the form, so callers
// share one dialog.
frmOptionalHeaders& Form()
{
    FormRegistry& forms = FormRegistry::instance();
    if (!forms.isRegistered(frmOptionalHeaders::FormName))
        forms.registerForm(frmOptionalHeaders::FormName, [] { return new frmOptionalHeaders; });
    return *forms.form<frmOptionalHeaders>(frmOptionalHeaders::FormName);
}

// Gives nullptr when the dialog is not loaded, so callers must test the result.
frmOptionalHeaders* Loaded()
{
    return qobject_cast<frmOptionalHeaders*>(FormRegistry::instance().loaded(frmOptionalHeaders::FormName));
}

void Open()
{
    frmOptionalHeaders& dialog = Form();
    // The dialog is passed along, so it has to exist before the boards are disabled.
    MainWindowForms::DisableBoards(&dialog);
    dialog.show();
    dialog.raise();
}

namespace {
// Opens the dialog on a double-click in a watched widget that has no double-click signal of its
// own. It returns false for each event, so the widget still handles the click as usual.
class DoubleClickOpens final : public QObject {
public:
    explicit DoubleClickOpens(QObject* parent)
        : QObject(parent)
    {
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick)
            Open();
        return false;
    }
};
} // namespace

// Call it once for each pair of controls, as a second call would add another filter and
// connection. The filter belongs to the text box and the connection is tied to the picture, so
// each ends with its control.
void ConnectHeaderDoubleClicks(QLineEdit* txtOptionalHeading, Controls::ImageControl* imgHeader)
{
    txtOptionalHeading->installEventFilter(new DoubleClickOpens(txtOptionalHeading));
    QObject::connect(imgHeader, &Controls::ImageControl::DblClick, imgHeader, [] { Open(); });
}
} // namespace OptionalHeadersDialog
