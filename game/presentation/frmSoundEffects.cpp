/*
 * Edits the media files of three sets in a grid. The cells show file names only; the full paths
 * live in Module1.gstrSoundEffects, which picks and imports change at once. Delete blanks just the
 * cell text, and Form_Unload turns blank cells into empty entries before it saves, so the text of
 * a cell matters at closing. EntryOfRow translates grid rows into table entries wherever the two
 * meet. ShowModal brings the window up, runs it until it closes and unloads it.
 */
#include "game/presentation/frmSoundEffects.h"

#include "game/presentation/MediaSetupRoutines.h"
#include "game/presentation/Playback.h"
#include "game/presentation/SoundSetFile.h"
#include "game/shell/FormControls.h"
#include "game/shell/MainWindowForms.h"
#include "game/shell/ModuleState.h"
#include "game/shell/SaveFileDialog.h"
#include "game/shell/ShellRoutines.h"
#include "platform/core/Paths.h"
#include "platform/core/Twips.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/UntrappedErrorBox.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <cmath>

namespace {
// Row r shows RowNames[r - 1], so these seven names must stay in step with the split after row 7
// in EntryOfRow and Form_Load.
const char* RowNames[]
    = { "Buzzer 1", "Buzzer 2", "Buzzer 3", "Correct", "Incorrect", "Congratulations", "Question Reveal" };
// Labels and patterns alternate between the bars, and semicolons divide the patterns that belong
// to one label.
const QString MediaFilter = QStringLiteral(
    "All Media Types|*.wav;*.mp3;*.wma;*.bmp;*.jpg;*.avi;*.mpg;*.mpeg;*.mov;*.mp4;*.3gp|BMP Files (*.bmp)|*.bmp|"
    "JPG Files (*.jpg)|*.jpg|AVI Files (*.avi)|*.avi|MPEG Files (*.mpg;*.mpeg)|*.mpg;*.mpeg|MPEG-4 Files "
    "(*.mp4)|*.mp4|WAV Files (*.wav)|*.wav|MP3 Files (*.mp3)|*.mp3|WMA Files (*.wma)|*.wma|All Files (*.*)|*.*|");

// left is in twips but top is in pixels, because callers pass the measured menu height. At 1935
// twips wide, buttons at 30, 1965, 3900 and 5835 stand edge to edge.
QPushButton* topButton(QWidget* parent, const QString& name, const QString& caption, int left, int top)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setFont(Controls::designFont(QStringLiteral("Arial"), 9, true));
    b->setGeometry(Twips::toPixels(left), top, Twips::toPixels(1935), Twips::toPixels(615));
    return b;
}

void showSoundSetError(const QString& procedure, std::int32_t number, const QString& description)
{
    UntrappedError e;
    e.form = UntrappedError::Form::NoteAndGap;
    e.number = number;
    e.description = description;
    e.location = activeWindowName();
    e.procedure = procedure;
    ShowUntrappedError(e);
}
} // namespace

frmSoundEffects::frmSoundEffects()
    : QDialog(nullptr)
{
    setObjectName(FormName);
    MainWindowForms::BelongToMainWindow(this);
    setWindowTitle(QStringLiteral("Quadrivo Pro"));
    setFont(Controls::designFont(QStringLiteral("Arial"), 9));
    auto* bar = new QMenuBar(this);
    QMenu* mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuSave = mnuFile->addAction(QStringLiteral("&Save and Exit"));
    mnuSave->setObjectName(QStringLiteral("mnuSave"));
    // Measured after the menu is filled, since the buttons and the grid are placed below this
    // height. resizeEvent does not touch the bar, so it keeps its width of 2000 pixels.
    m_menuHeight = bar->sizeHint().height();
    bar->setGeometry(0, 0, 2000, m_menuHeight);

    btnImport = topButton(this, QStringLiteral("btnImport"), QStringLiteral("Import Database"), 30, m_menuHeight);
    btnExport = topButton(this, QStringLiteral("btnExport"), QStringLiteral("Export Database"), 1965, m_menuHeight);
    bPreview = topButton(this, QStringLiteral("bPreview"), QStringLiteral("&Preview Sound Effect"), 3900, m_menuHeight);
    bPreview->setCheckable(true);
    bPreview->setToolTip(QStringLiteral("Depress to enable sound effect previews."));
    btnSaveExit = topButton(this, QStringLiteral("btnSaveExit"), QStringLiteral("Save and Exit"), 5835, m_menuHeight);

    Grid1 = new QTableWidget(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->horizontalHeader()->hide();
    Grid1->verticalHeader()->hide();
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid1->installEventFilter(this);

    connect(btnImport, &QPushButton::clicked, this, &frmSoundEffects::btnImport_Click);
    connect(btnExport, &QPushButton::clicked, this, &frmSoundEffects::btnExport_Click);
    connect(btnSaveExit, &QPushButton::clicked, this, &frmSoundEffects::btnSaveExit_Click);
    connect(mnuSave, &QAction::triggered, this, &frmSoundEffects::mnuSave_Click);
    // The row and column sent by the signals are dropped; the handlers read the grid's current
    // cell, which lets Enter share the path of a click.
    connect(Grid1, &QTableWidget::cellClicked, this, [this] { Grid1_Click(); });
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this] { Grid1_DblClick(); });

    // The width is 2160 + 3 * 4627 + 400 = 16441 twips, 4627 being the width Form_Load gives each
    // media column. The height of 700 is already in pixels.
    resize(Twips::toPixels(2160 + 3 * 4627 + 400), 700);
    Form_Load();
}

// Entry 8 is skipped: row 7 gives 7, row 8 gives 9 and row 33, the last, gives 34. A row outside 1
// to 33 gives 0.
int frmSoundEffects::EntryOfRow(int row)
{
    if (row <= 0 || row >= GridRows)
        return 0;
    return row <= 7 ? row : row + 1;
}

QString frmSoundEffects::cellText(int row, int col) const
{
    const QTableWidgetItem* item = Grid1->item(row, col);
    return item ? item->text() : QString();
}

// Creates the item when the cell has none yet. Form_Load depends on this, because it styles items
// without testing for null.
void frmSoundEffects::setCellText(int row, int col, const QString& text)
{
    QTableWidgetItem* item = Grid1->item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        Grid1->setItem(row, col, item);
    }
    item->setText(text);
}

void frmSoundEffects::Form_Load()
{
    Grid1->setColumnCount(GridCols);
    Grid1->setRowCount(GridRows);
    const int designWidth = Twips::fromPixels(Grid1->horizontalHeader()->defaultSectionSize());
    // For a default section of 1500 twips this gives 1.4 * 1500 + 58 = 2158 twips.
    Grid1->setColumnWidth(0, Twips::toPixels(static_cast<int>(std::lround(1.4 * designWidth + 58))));
    for (int c = 1; c < GridCols; ++c)
        Grid1->setColumnWidth(c, Twips::toPixels(4627));

    // The heading row and column look fixed, as a grid's fixed cells do.
    const QColor fixed(212, 208, 200);
    QFont bold = font();
    bold.setBold(true);
    // Even the empty corner needs an item, as the styling loop below reaches it too.
    setCellText(0, 0, QString());
    for (int c = 1; c < GridCols; ++c)
        setCellText(0, c, QStringLiteral("Media Set %1").arg(c));
    for (int r = 1; r <= 7; ++r)
        setCellText(r, 0, QString::fromLatin1(RowNames[r - 1]));
    // Row 8 becomes A and row 33 becomes Z, 26 letter rows in all.
    for (int r = 8; r < GridRows; ++r)
        setCellText(r, 0, QString(QChar(u'A' + (r - 8))) + QStringLiteral(" Key"));
    for (int r = 0; r < GridRows; ++r)
        for (int c = 0; c < GridCols; ++c) {
            if (r > 0 && c > 0)
                setCellText(r, c, QString());
            if (r == 0 || c == 0) {
                Grid1->item(r, c)->setBackground(fixed);
                // With ItemIsEnabled alone a heading is neither selectable nor editable.
                Grid1->item(r, c)->setFlags(Qt::ItemIsEnabled);
            }
            if (r == 0)
                Grid1->item(r, c)->setFont(bold);
        }
    showFileNames(true);
    Grid1->setCurrentCell(1, 1);
}

// An empty entry shows the hint text at loading and a blank cell after an import. Neither changes
// the table at closing: Form_Unload passes over the hint because it is not blank, and a blank cell
// only clears an entry that is already empty.
void frmSoundEffects::showFileNames(bool placeholderForEmpty)
{
    for (int r = 1; r < GridRows; ++r)
        for (int c = 1; c < GridCols; ++c) {
            const QString entry = Module1.gstrSoundEffects[c][EntryOfRow(r)];
            if (placeholderForEmpty && entry.trimmed().isEmpty())
                setCellText(r, c, EmptyCellText);
            else
                setCellText(r, c, GetFileNameOfPath(entry));
        }
}

void frmSoundEffects::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int top = m_menuHeight + bPreview->height();
    // The grid takes what is left below the buttons, and at least one pixel when the window is
    // lower than that.
    Grid1->setGeometry(0, top, width(), std::max(1, height() - top));
}

// Returning true ends the key's journey here. Enter could otherwise reach QDialog, which uses it
// to press a default button. 13 and 46 are the codes Grid1_KeyDown tests for.
bool frmSoundEffects::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Grid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Grid1_KeyDown(13);
            return true;
        }
        if (key == Qt::Key_Delete) {
            Grid1_KeyDown(46);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmSoundEffects::Grid1_Click()
{
    if (!bPreview->isChecked())
        return;
    const int row = Grid1->currentRow();
    const int col = Grid1->currentColumn();
    if (row < 1 || col < 1)
        return;
    // The path comes from the table, since the cell holds only a file name without its folder.
    PlayEventSound(Module1.gstrSoundEffects[col][EntryOfRow(row)]);
}

void frmSoundEffects::Grid1_KeyDown(int keyCode)
{
    const int row = Grid1->currentRow();
    const int col = Grid1->currentColumn();
    if (keyCode == 13)
        Grid1_Click();
    else if (keyCode == 46 && row >= 1 && col >= 1)
        setCellText(row, col, QString()); // the entry itself is emptied when the window closes
}

void frmSoundEffects::Grid1_DblClick()
{
    const int row = Grid1->currentRow();
    const int col = Grid1->currentColumn();
    if (row < 1 || col < 1)
        return;
    ShowFileDialogArgs args;
    // The first pick starts in the program's Sound Effects folder, later ones in the folder of the
    // previous pick.
    args.pstrInitialFolder = mstrLastMediaFolder.trimmed().isEmpty()
        ? Paths::resolve(Paths::programDir() + QStringLiteral("/Sound Effects"))
        : mstrLastMediaFolder;
    args.pstrFilter = MediaFilter;
    args.pblnOpen = true;
    args.plngOwnerWindow = this;
    const QString path = SaveFileDialog::ShowFileDialog(args).path();
    if (path.trimmed().isEmpty())
        return;
    mstrLastMediaFolder = GetFolderOfPath(path);
    // The table gets the full path and the cell just its name. The cell must be filled as well, or
    // Form_Unload would take it for a deleted one and clear the entry.
    Module1.gstrSoundEffects[col][EntryOfRow(row)] = path;
    setCellText(row, col, GetFileNameOfPath(path));
}

void frmSoundEffects::btnExport_Click()
{
    ShowFileDialogArgs args;
    args.pstrFilter = QStringLiteral("Data(*.dat)|*.dat");
    args.pblnOpen = false;
    args.plngOwnerWindow = this;
    const QString path = SaveFileDialog::ShowFileDialog(args).path();
    if (path.isEmpty())
        return;
    QString why;
    // The shared table is written, not the cell texts. If write gives no reason for a failure, the
    // general text stands in.
    if (!SoundSetFile::write(path, Module1.gstrSoundEffects, &why))
        showSoundSetError(
            QStringLiteral("btnExportSoundFiles"), 75, why.isEmpty() ? QStringLiteral("Path/File access error") : why);
}

void frmSoundEffects::btnImport_Click()
{
    FileDialogRequest request;
    request.open = true;
    request.initialFolder = Paths::programDir();
    request.filters = SaveFileDialog::parseFilter(QStringLiteral("Data(*.dat)|*.dat"));
    request.owner = this;
    const FileDialogResult answer = Dialogs::current().showFile(request);
    if (answer.outcome == DialogOutcome::Accepted && !answer.paths.isEmpty()) {
        const QString path = answer.paths.first();
        QFile file(Paths::resolve(path));
        if (!QFileInfo(file.fileName()).isFile()) {
            MsgBox(QStringLiteral("File not found: ") + vbCrLf + path);
            return;
        }
        if (!file.open(QIODevice::ReadOnly)) {
            showSoundSetError(QStringLiteral("btnImportSoundFiles"), 75, file.errorString());
            return;
        }
        // Read into a copy: a file that fails half-way leaves the table as it was.
        SoundEffectTable imported = Module1.gstrSoundEffects;
        // A result below LineCount counts as a file that ended too early. Returning here drops the
        // copy, so both the table and the grid stay as they were.
        if (SoundSetFile::apply(file, imported) < SoundSetFile::LineCount) {
            showSoundSetError(QStringLiteral("btnImportSoundFiles"), 62, QStringLiteral("Input past end of file"));
            return;
        }
        Module1.gstrSoundEffects = imported;
    }
    showFileNames(false);
    Grid1->setCurrentCell(1, 1);
}

void frmSoundEffects::btnSaveExit_Click()
{
    close();
}

void frmSoundEffects::mnuSave_Click()
{
    close();
}

void frmSoundEffects::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    QDialog::closeEvent(event);
}

void frmSoundEffects::reject()
{
    Form_Unload();
    QDialog::reject();
}

void frmSoundEffects::Form_Unload()
{
    // QDialog::closeEvent calls reject() on a visible dialog, so one closing can arrive here
    // twice; the flag lets only the first do the work.
    if (m_unloaded)
        return;
    m_unloaded = true;
    for (int r = 1; r < GridRows; ++r)
        for (int c = 1; c < GridCols; ++c)
            if (cellText(r, c).trimmed().isEmpty())
                Module1.gstrSoundEffects[c][EntryOfRow(r)].clear();
    // Saving must follow the loop above, or entries whose cells were deleted would still be
    // written to the file.
    SaveSoundSets();
    // A preview started from the grid may still be playing when the window closes.
    StopEventSound();
}

namespace SoundEffectsWindow {
void Register()
{
    // The registry gets a way to make the window; nothing is constructed by registering it.
    FormRegistry::instance().registerForm(frmSoundEffects::FormName, [] { return new frmSoundEffects; });
}

void ShowModal(QWidget* owner)
{
    FormRegistry& forms = FormRegistry::instance();
    if (!forms.isRegistered(frmSoundEffects::FormName))
        Register();
    auto* window = forms.form<frmSoundEffects>(frmSoundEffects::FormName);
    if (!window)
        return;
    Q_UNUSED(owner);
    window->setWindowModality(Qt::ApplicationModal);
    // exec() returns once the dialog has closed, and Form_Unload has saved the table by then, so
    // unloading afterwards loses only the state of the window itself.
    window->exec();
    // Loaded afresh by the next "Edit Media": grid, preview and last folder start anew.
    forms.unload(frmSoundEffects::FormName);
}
} // namespace SoundEffectsWindow
