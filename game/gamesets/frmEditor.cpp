/*
 * Edits a set one question at a time in Module1.gudtEditorQuestions, a table separate from the one
 * in play. mintCurrentQuestion is the 1-based cursor, and the handlers write straight into the
 * record it names, so there is no separate step to commit an edit. The navigation buttons pass
 * cursor and count through a rule by way of moveWith, and afterMove then redraws with
 * DisplayEditQuestion, which chooses the text, sound or picture controls from the question's text.
 * The redraw fills the entry boxes, and their change signals run the same handlers as typing does;
 * the cursor must therefore be moved before a question is shown. Preview font and colour are kept
 * beside the record and have to be set along with it.
 */
#include "game/gamesets/frmEditor.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QTextEdit>

#include "game/gamesets/GameSetMedia.h"
#include "game/gamesets/TypeLine.h"
#include "game/presentation/PictureFit.h"
#include "game/presentation/Playback.h"
#include "game/shell/MainWindowForms.h"
#include "game/shell/ModuleState.h"
#include "platform/core/Paths.h"
#include "platform/core/Twips.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/OneLineValidator.h"
#include "platform/ui/UntrappedErrorBox.h"

namespace {

// In pixels, unlike the preview constants below, which are twips. The menu bar is a child widget
// inside the client area, so the layout has to make room for it.
constexpr int MenuHeightPx = 24;
constexpr int PreviewLeft = 1320, PreviewTop = 1740, PreviewWidth = 6000, PreviewHeight = 2700;

// The layout's twips are those of the client area, which starts under the menu bar.
QRect belowMenu(int left, int top, int width, int height)
{
    // At 15 twips to the pixel, a top of 120 becomes 8 pixels and lands at 8 + 24 = 32.
    return Twips::toPixels(left, top, width, height).translated(0, MenuHeightPx);
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geometry);
    return b;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    return l;
}

// Fields only a hand-made file can spoil fall back to the cleared values.
int fontSizeOf(const QString& text)
{
    bool ok = false;
    const double size = text.trimmed().toDouble(&ok);
    // Rounds to a whole size within 1 to 1638: "12.5" gives 13, while "0", "2000", "abc" and an
    // empty field give 28.
    return ok && size >= 1 && size <= 1638 ? int(size + 0.5) : 28;
}
std::int32_t colorOf(const QString& text)
{
    bool ok = false;
    const qlonglong color = text.trimmed().toLongLong(&ok);
    // Parsed as 64 bits and narrowed only after the range check, so "3000000000" is turned down
    // rather than wrapped. That, "-1" and text that is no number all give 16777215, which is
    // white.
    return ok && color >= 0 && color <= 0xFFFFFF ? std::int32_t(color) : 16777215;
}

} // namespace

// Finds the largest point size from 80 down to 6 at which the wrapped text stays inside the
// preview, and answers 5 when even 6 is too big. The margins are 100 twips in height and 50 in
// width. It measures with a copy, so the caller's font is untouched.
int FitPreviewFontSize(const QFont& font, const QString& text, int previewWidthTwips, int previewHeightTwips)
{
    QFont measure = font;
    const int wrapWidth = Twips::toPixels(previewWidthTwips - 100);
    for (int size = 80; size >= 6; --size) {
        measure.setPointSize(size);
        // The rectangle is about a million pixels high so that only the width limits the layout.
        // Word wrap does not break inside a word, so a long word can make the result wider than
        // wrapWidth.
        const QRect needed
            = QFontMetrics(measure).boundingRect(QRect(0, 0, std::max(1, wrapWidth), 1 << 20), Qt::TextWordWrap, text);
        const int heightTwips = Twips::fromPixels(needed.height());
        // Narrow text counts as the full wrap width, so the width test fails only for a word that
        // sticks out. For a 6000 twip preview at 15 twips to the pixel, wrapWidth is 393 pixels or
        // 5895 twips, which is below 5950 and passes; a word of 400 pixels makes 6000 and forces a
        // smaller size.
        const int widthTwips = Twips::fromPixels(std::max(needed.width(), wrapWidth));
        if (previewHeightTwips - 100 > heightTwips && previewWidthTwips - 50 > widthTwips)
            return size;
    }
    return 5;
}

frmEditor::frmEditor(QWidget* parent)
    : QWidget(parent,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
            | Qt::WindowCloseButtonHint)
{
    setObjectName(FormName);
    MainWindowForms::BelongToMainWindow(this);
    setWindowTitle(QStringLiteral("Quadrivo Editor"));
    setFont(QFont(QStringLiteral("Arial"), 9));
    // The size is fixed before buildMenu, which takes the menu bar's width from the window.
    setFixedSize(Twips::toPixels(9420), MenuHeightPx + Twips::toPixels(7020));
    buildMenu();
    buildControls();
    // Connected only after both build steps, because it uses the menu items and the buttons they
    // create.
    connectHandlers();
    Form_Load();
}

frmEditor* frmEditor::form()
{
    FormRegistry& registry = FormRegistry::instance();
    if (!registry.isRegistered(FormName))
        registry.registerForm(FormName, [] { return new frmEditor; });
    return registry.form<frmEditor>(FormName);
}

void frmEditor::buildMenu()
{
    menuBar = new QMenuBar(this);
    menuBar->setGeometry(0, 0, width(), MenuHeightPx);
    // On a platform with a global menu bar the menu would otherwise leave the window, and the
    // strip reserved for it would stay empty.
    menuBar->setNativeMenuBar(false);
    mnuFile = menuBar->addMenu(QStringLiteral("&File"));
    mnuFileNew = mnuFile->addAction(QStringLiteral("&New"));
    mnuFileOpen = mnuFile->addAction(QStringLiteral("&Open"));
    mnuFile->addSeparator();
    mnuFileSave = mnuFile->addAction(QStringLiteral("&Save"));
    mnuSaveAs = mnuFile->addAction(QStringLiteral("Save &As"));
    mnuFile->addSeparator();
    mnuFilePrint = mnuFile->addAction(QStringLiteral("&Print"));
    mnuFile->addSeparator();
    mnuFileExit = mnuFile->addAction(QStringLiteral("E&xit"));
}

void frmEditor::buildControls()
{
    btnNewFile = button(this, "btnNewFile", QStringLiteral("New"), belowMenu(120, 120, 900, 450));
    btnFileOpen = button(this, "btnFileOpen", QStringLiteral("Open"), belowMenu(1080, 120, 900, 450));
    btnSave = button(this, "btnSave", QStringLiteral("Save"), belowMenu(2040, 120, 900, 450));
    btnSaveAs = button(this, "btnSaveAs", QStringLiteral("Save As"), belowMenu(3000, 120, 900, 450));
    btnPrint = button(this, "btnPrint", QStringLiteral("Print"), belowMenu(3960, 120, 900, 450));
    btnImport = button(this, "btnImport", QStringLiteral("Import"), belowMenu(5400, 120, 1080, 450));
    btnImport->setToolTip(QStringLiteral("Import a set from Orvandel"));
    lblImport
        = label(this, "lblImport", QStringLiteral("Import trivia sets from Orvandel"), belowMenu(6540, 120, 2760, 450));
    lblImport->setWordWrap(true);

    lblQuestion = label(this, "lblQuestion", QStringLiteral("Question 1:"), belowMenu(120, 780, 3000, 330));
    lblQuestion->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    btnText = button(this, "btnText", QStringLiteral("Text"), belowMenu(5520, 720, 1200, 450));
    btnText->setToolTip(QStringLiteral("Insert text."));
    btnPicture = button(this, "btnPicture", QStringLiteral("Picture"), belowMenu(6780, 720, 1200, 450));
    btnPicture->setToolTip(QStringLiteral("Insert an image."));
    btnSound = button(this, "btnSound", QStringLiteral("Sound"), belowMenu(8040, 720, 1200, 450));
    btnSound->setToolTip(QStringLiteral("Insert a sound clip."));

    // The question entry and the path share one place; one of them shows at a time.
    lblQuestionPrompt = label(this, "lblQuestionPrompt", QStringLiteral("Question:"), belowMenu(120, 1260, 1140, 330));
    txtEnterQuestion = new QLineEdit(this);
    txtEnterQuestion->setObjectName(QStringLiteral("txtEnterQuestion"));
    txtEnterQuestion->setGeometry(belowMenu(PreviewLeft, 1260, PreviewWidth, 330));
    // The box takes no more characters than the record's question field is declared to hold, and
    // the limit applies to text set from code as well.
    txtEnterQuestion->setMaxLength(QuestionRecord::QuestionLength);
    lblPath = label(this, "lblPath", QStringLiteral("Path:"), belowMenu(120, 1260, 1140, 330));
    txtPath = new QLineEdit(this);
    txtPath->setObjectName(QStringLiteral("txtPath"));
    txtPath->setGeometry(belowMenu(PreviewLeft, 1260, PreviewWidth, 330));
    txtPath->setMaxLength(QuestionRecord::QuestionLength);
    // The path comes from the Picture and Sound dialogs: a path typed here would show
    // one file while the question kept another.
    txtPath->setReadOnly(true);

    txtDisplayQuestion = new QTextEdit(this);
    txtDisplayQuestion->setObjectName(QStringLiteral("txtDisplayQuestion"));
    txtDisplayQuestion->setGeometry(belowMenu(PreviewLeft, PreviewTop, PreviewWidth, PreviewHeight));
    txtDisplayQuestion->setReadOnly(true);
    // Without focus the preview cannot take the keyboard; a click on it is passed to the entry box
    // instead.
    txtDisplayQuestion->setFocusPolicy(Qt::NoFocus);
    txtDisplayQuestion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtDisplayQuestion->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A QTextEdit gets its mouse presses on the viewport, so a filter on the widget itself would
    // miss the clicks.
    txtDisplayQuestion->viewport()->installEventFilter(this);

    picQuestionPicture = new QFrame(this);
    picQuestionPicture->setObjectName(QStringLiteral("picQuestionPicture"));
    picQuestionPicture->setGeometry(belowMenu(PreviewLeft, PreviewTop, PreviewWidth, PreviewHeight));
    picQuestionPicture->setFrameShape(QFrame::Box);
    picQuestionPicture->setStyleSheet(QStringLiteral("QFrame#picQuestionPicture { background: black; }"));
    // A child of the frame: its position counts from the frame's corner, and hiding the frame
    // hides the picture too.
    picImageResize = new QLabel(picQuestionPicture);
    picImageResize->setObjectName(QStringLiteral("picImageResize"));
    // The label stretches its pixmap to its own size, so the proportions depend on the geometry
    // DisplayPicture gives it.
    picImageResize->setScaledContents(true);

    frmSoundButtons = new QFrame(this);
    frmSoundButtons->setObjectName(QStringLiteral("frmSoundButtons"));
    // Centred over the preview: 1800 + 2400 + 1800 makes the width of 6000, and 900 + 900 + 900
    // the height of 2700. It is a sibling of the picture frame, hence the raise() wherever both
    // are shown.
    frmSoundButtons->setGeometry(belowMenu(PreviewLeft + 1800, PreviewTop + 900, 2400, 900));
    btnPlay = new QPushButton(QStringLiteral("Play"), frmSoundButtons);
    btnPlay->setObjectName(QStringLiteral("btnPlay"));
    btnPlay->setGeometry(Twips::toPixels(120, 200, 1000, 450));
    btnStop = new QPushButton(QStringLiteral("Stop"), frmSoundButtons);
    btnStop->setObjectName(QStringLiteral("btnStop"));
    btnStop->setGeometry(Twips::toPixels(1260, 200, 1000, 450));

    btnFont = button(this, "btnFont", QStringLiteral("Font"), belowMenu(7560, 1740, 1680, 450));
    btnFontColor = button(this, "btnFontColor", QStringLiteral("Font Color"), belowMenu(7560, 2340, 1680, 450));
    btnDefault = button(this, "btnDefault", QStringLiteral("Default"), belowMenu(7560, 2940, 1680, 450));

    lblAnswer = label(this, "lblAnswer", QStringLiteral("Answer:"), belowMenu(120, 4620, 1140, 330));
    txtAnswer = new QLineEdit(this);
    txtAnswer->setObjectName(QStringLiteral("txtAnswer"));
    txtAnswer->setGeometry(belowMenu(PreviewLeft, 4620, PreviewWidth, 330));
    txtAnswer->setMaxLength(QuestionRecord::AnswerLength);
    // Each box is one line of the set file: a line break in it would shift every line after.
    for (QLineEdit* box : { txtEnterQuestion, txtPath, txtAnswer })
        OneLineValidator::install(box);

    btnBack10 = button(this, "btnBack10", QStringLiteral("Back 10"), belowMenu(1320, 5220, 1080, 450));
    btnBack = button(this, "btnBack", QStringLiteral("Back"), belowMenu(2550, 5220, 1080, 450));
    btnForward = button(this, "btnForward", QStringLiteral("Forward"), belowMenu(3780, 5220, 1080, 450));
    btnForward10 = button(this, "btnForward10", QStringLiteral("Forward 10"), belowMenu(5010, 5220, 1080, 450));
    btnNext = button(this, "btnNext", QStringLiteral("Next"), belowMenu(6240, 5220, 1080, 450));
    btnInsertQuestion
        = button(this, "btnInsertQuestion", QStringLiteral("Insert Question"), belowMenu(1320, 5820, 2400, 450));
    btnDeleteQuestion
        = button(this, "btnDeleteQuestion", QStringLiteral("Delete Question"), belowMenu(3900, 5820, 2400, 450));

    lblNumQuestionsCaption = label(this, "lblNumQuestionsCaption",
        QStringLiteral("Number of Questions in Current Set:"), belowMenu(120, 6480, 3600, 330));
    lblNumQuestions = label(this, "lblNumQuestions", QStringLiteral("0"), belowMenu(3780, 6480, 900, 330));
    // Kept for files and habits that expect it; it has never done anything.
    chkSpellChecker = new QCheckBox(QStringLiteral("Enable Spell Checker"), this);
    chkSpellChecker->setObjectName(QStringLiteral("chkSpellChecker"));
    chkSpellChecker->setGeometry(belowMenu(5400, 6480, 2400, 330));
    chkSpellChecker->hide();
}

void frmEditor::connectHandlers()
{
    connect(btnNext, &QPushButton::clicked, this, &frmEditor::btnNext_Click);
    connect(btnBack, &QPushButton::clicked, this, &frmEditor::btnBack_Click);
    connect(btnForward, &QPushButton::clicked, this, &frmEditor::btnForward_Click);
    connect(btnBack10, &QPushButton::clicked, this, &frmEditor::btnBack10_Click);
    connect(btnForward10, &QPushButton::clicked, this, &frmEditor::btnForward10_Click);
    connect(btnInsertQuestion, &QPushButton::clicked, this, &frmEditor::btnInsertQuestion_Click);
    connect(btnDeleteQuestion, &QPushButton::clicked, this, &frmEditor::btnDeleteQuestion_Click);
    connect(btnText, &QPushButton::clicked, this, &frmEditor::btnText_Click);
    connect(btnPicture, &QPushButton::clicked, this, &frmEditor::btnPicture_Click);
    connect(btnSound, &QPushButton::clicked, this, &frmEditor::btnSound_Click);
    connect(btnFont, &QPushButton::clicked, this, &frmEditor::btnFont_Click);
    connect(btnFontColor, &QPushButton::clicked, this, &frmEditor::btnFontColor_Click);
    connect(btnDefault, &QPushButton::clicked, this, &frmEditor::btnDefault_Click);
    connect(btnPlay, &QPushButton::clicked, this, &frmEditor::btnPlay_Click);
    connect(btnStop, &QPushButton::clicked, this, &frmEditor::btnStop_Click);
    // textChanged fires for setText and clear as well as for typing, but not when the text stays
    // the same. DisplayEditQuestion and ResetQuestionDisplay set off these handlers that way.
    connect(txtEnterQuestion, &QLineEdit::textChanged, this, &frmEditor::txtEnterQuestion_Change);
    connect(txtAnswer, &QLineEdit::textChanged, this, &frmEditor::txtAnswer_Change);
    // QLineEdit has no signal for losing focus alone, so eventFilter watches for the FocusOut
    // event.
    txtEnterQuestion->installEventFilter(this);

    // Each button runs its menu item's handler.
    connect(mnuFileNew, &QAction::triggered, this, &frmEditor::mnuFileNew_Click);
    connect(mnuFileOpen, &QAction::triggered, this, &frmEditor::mnuFileOpen_Click);
    connect(mnuFileSave, &QAction::triggered, this, &frmEditor::mnuFileSave_Click);
    connect(mnuSaveAs, &QAction::triggered, this, &frmEditor::mnuSaveAs_Click);
    connect(mnuFilePrint, &QAction::triggered, this, &frmEditor::mnuFilePrint_Click);
    connect(mnuFileExit, &QAction::triggered, this, &frmEditor::mnuFileExit_Click);
    connect(btnNewFile, &QPushButton::clicked, this, &frmEditor::mnuFileNew_Click);
    connect(btnFileOpen, &QPushButton::clicked, this, &frmEditor::mnuFileOpen_Click);
    connect(btnSave, &QPushButton::clicked, this, &frmEditor::mnuFileSave_Click);
    connect(btnSaveAs, &QPushButton::clicked, this, &frmEditor::mnuSaveAs_Click);
    connect(btnPrint, &QPushButton::clicked, this, &frmEditor::mnuFilePrint_Click);
    connect(btnImport, &QPushButton::clicked, this, &frmEditor::btnImport_Click);
}

bool frmEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtEnterQuestion && event->type() == QEvent::FocusOut)
        txtEnterQuestion_LostFocus();
    else if (watched == txtDisplayQuestion->viewport() && event->type() == QEvent::MouseButtonPress)
        txtDisplayQuestion_Click();
    // The event is passed on in both cases: the handlers only add to what the widgets do
    // themselves.
    return QWidget::eventFilter(watched, event);
}

int frmEditor::currentRecordIndex() const
{
    // Turns the 1-based cursor into a table index and holds it inside the table: 1 gives 0, a
    // cursor of 0 also gives 0, and one past MaxGameQuestions gives the last element.
    return std::clamp(mintCurrentQuestion - 1, 0, MaxGameQuestions - 1);
}

QuestionRecord& frmEditor::currentRecord()
{
    // A reference into the shared table: what a handler writes through it is in the set at once.
    return Module1.gudtEditorQuestions[currentRecordIndex()];
}

void frmEditor::refreshCount()
{
    lblNumQuestions->setText(QString::number(Module1.gintEditorQuestionCount));
}

// ---- Navigation, insert and delete

void frmEditor::afterMove(const EditorMove& move)
{
    if (move.countChanged)
        refreshCount();
    if (move.show)
        DisplayEditQuestion();
}

namespace {
EditorMove moveWith(EditorMove (*rule)(const QuestionTable&, EditorPosition&), int& cursor)
{
    // The rule works on a copy of cursor and count, and both are stored back whether they changed
    // or not. It sees the table as const, so a move cannot alter a question.
    EditorPosition position { cursor, Module1.gintEditorQuestionCount };
    const EditorMove move = rule(Module1.gudtEditorQuestions, position);
    cursor = position.cursor;
    Module1.gintEditorQuestionCount = static_cast<std::int16_t>(position.count);
    return move;
}
} // namespace

void frmEditor::btnNext_Click()
{
    const EditorMove move = moveWith(&EditorNext, mintCurrentQuestion);
    if (move.enableBack)
        btnBack->setEnabled(true);
    afterMove(move);
    // Tested after the redraw, which decides whether the entry box shows. For a picture or sound
    // the focus stays where it is.
    if (txtEnterQuestion->isVisible())
        txtEnterQuestion->setFocus();
}

void frmEditor::btnBack_Click()
{
    afterMove(moveWith(&EditorBack, mintCurrentQuestion));
}
void frmEditor::btnForward_Click()
{
    afterMove(moveWith(&EditorForward, mintCurrentQuestion));
}
void frmEditor::btnBack10_Click()
{
    afterMove(moveWith(&EditorBack10, mintCurrentQuestion));
}
void frmEditor::btnForward10_Click()
{
    afterMove(moveWith(&EditorForward10, mintCurrentQuestion));
}

void frmEditor::btnInsertQuestion_Click()
{
    // A refused insert changes neither the count nor the display. The count goes up only after the
    // slot has been made.
    if (!InsertQuestionSlot(Module1.gudtEditorQuestions, mintCurrentQuestion, Module1.gintEditorQuestionCount))
        return;
    ++Module1.gintEditorQuestionCount;
    refreshCount();
    DisplayEditQuestion();
    // Comes last because the redraw can run the change handlers, which may switch these controls
    // on. They stay off until a change leaves text in the question or answer box.
    EnableEditorControls(false);
}

void frmEditor::btnDeleteQuestion_Click()
{
    const int count = Module1.gintEditorQuestionCount;
    if (!DeleteQuestionSlot(Module1.gudtEditorQuestions, mintCurrentQuestion, count))
        return;
    // The cursor has to stay within the shorter set: deleting 5 of 5 moves it to 4, deleting 3 of
    // 5 leaves it at 3, and deleting 1 of 1 keeps it at 1 with a count of 0.
    if (mintCurrentQuestion == count)
        mintCurrentQuestion = std::max(1, mintCurrentQuestion - 1);
    Module1.gintEditorQuestionCount = static_cast<std::int16_t>(count - 1);
    refreshCount();
    DisplayEditQuestion();
    EnableEditorControls(true);
}

// ---- Kinds of question

void frmEditor::btnText_Click()
{
    picQuestionPicture->hide();
    lblPath->hide();
    txtPath->hide();
    txtDisplayQuestion->clear();
    txtDisplayQuestion->show();
    txtEnterQuestion->show();
    lblQuestionPrompt->show();
    btnFont->show();
    btnFontColor->show();
    btnDefault->show();
    frmSoundButtons->hide();
    StopSoundClip();
    // Only the type is written here; the question text is stored by txtEnterQuestion_Change once
    // the entry changes.
    currentRecord().QuestionType = QStringLiteral("T");
}

QString frmEditor::showEditorDialog(const QString& filter, const QString& initialFolder)
{
    FileDialogRequest cd1EditorDialog;
    cd1EditorDialog.open = true;
    cd1EditorDialog.initialFolder = initialFolder;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // The filter lists captions and patterns in turn, split by "|":
    // "Picture(*.bmp;*.jpg)|*.bmp;*.jpg" makes one pair. A last part without a partner is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        cd1EditorDialog.filters.append({ parts.at(i), parts.at(i + 1) });
    cd1EditorDialog.owner = this;
    const FileDialogResult result = Dialogs::current().showFile(cd1EditorDialog);
    m_cd1EditorDialogFileName
        = result.outcome == DialogOutcome::Accepted && !result.paths.isEmpty() ? result.paths.first() : QString();
    return m_cd1EditorDialogFileName.trimmed();
}

// Serves sounds as well as pictures, as the filter decides. An empty answer stands for a cancelled
// dialog and for a path too long for the question field, and callers take both as no choice.
QString frmEditor::choosePicturePath(const QString& filter)
{
    const QString path = showEditorDialog(filter, Paths::programDir());
    if (!FitsQuestionField(path)) {
        MsgBox(PathTooLongMessage, vbOKOnly, QString(), this);
        return QString();
    }
    return path;
}

void frmEditor::btnPicture_Click()
{
    const QString path = choosePicturePath(QStringLiteral("Picture(*.bmp;*.jpg)|*.bmp;*.jpg"));
    // Left before anything is touched, so a question keeps its content when no file is chosen.
    if (path.isEmpty())
        return;
    mblnSetChanged = true;
    QuestionRecord& record = currentRecord();
    record.setQuestion(path);
    record.QuestionType = QStringLiteral("P");
    DisplayPicture(path);
    txtEnterQuestion->hide();
    lblQuestionPrompt->hide();
    txtDisplayQuestion->hide();
    picQuestionPicture->show();
    lblPath->show();
    txtPath->setText(path);
    txtPath->show();
    frmSoundButtons->hide();
    StopSoundClip();
    m_cd1EditorDialogFileName.clear();
}

void frmEditor::btnSound_Click()
{
    const QString path = choosePicturePath(QStringLiteral("Audio(*.wav; *.mp3; *.wma)|*.wav; *.mp3; *.wma"));
    // As for pictures, no choice means that neither the record nor the controls change.
    if (path.isEmpty())
        return;
    mblnSetChanged = true;
    QuestionRecord& record = currentRecord();
    record.setQuestion(path);
    record.QuestionType = QStringLiteral("S");
    txtDisplayQuestion->clear();
    lblQuestionPrompt->hide();
    txtEnterQuestion->hide();
    txtDisplayQuestion->hide();
    picQuestionPicture->show();
    lblPath->show();
    txtPath->setText(path);
    txtPath->show();
    btnFont->hide();
    btnFontColor->hide();
    btnDefault->hide();
    frmSoundButtons->show();
    // The buttons lie within the area of the picture frame and must be on top of it to be seen and
    // clicked.
    frmSoundButtons->raise();
    m_cd1EditorDialogFileName.clear();
    // Takes away the picture of an earlier question, so the sound buttons stand on the plain black
    // frame.
    picImageResize->clear();
}

void frmEditor::btnPlay_Click()
{
    // Resolved in the same way as a picture path, because the box holds the path as the record
    // stores it.
    PlaySoundClip(ResolveMediaPath(txtPath->text()));
}
void frmEditor::btnStop_Click()
{
    StopSoundClip();
}

// ---- Font and colour

void frmEditor::setPreviewFont(const QString& name, int size, bool bold, bool italic)
{
    m_previewFont = QFont(name);
    // QFont does not accept a point size of 0 or less.
    m_previewFont.setPointSize(std::max(1, size));
    m_previewFont.setBold(bold);
    m_previewFont.setItalic(italic);
    txtDisplayQuestion->setFont(m_previewFont);
}

void frmEditor::setPreviewColor(std::int32_t color)
{
    // The number is kept as it came, since the colour dialog and the record use the same form;
    // only the style sheet needs it converted. Windows keeps red in the low byte, so 255 is pure
    // red, "#ff0000".
    m_previewColor = color;
    const QColor rgb = QColor::fromRgb(rgbFromWindowsColor(color));
    txtDisplayQuestion->setStyleSheet(QStringLiteral("QTextEdit { background: black; color: %1; }").arg(rgb.name()));
}

void frmEditor::btnFont_Click()
{
    if (m_previewFont.pointSize() <= 0)
        setPreviewFont(m_previewFont.family(), 20, m_previewFont.bold(), m_previewFont.italic());
    if (m_previewFont.family().isEmpty())
        setPreviewFont(
            QStringLiteral("Comic Sans MS"), m_previewFont.pointSize(), m_previewFont.bold(), m_previewFont.italic());
    FontRequest cd1FontDialog;
    cd1FontDialog.fontName = m_previewFont.family();
    cd1FontDialog.fontSize = m_previewFont.pointSize();
    cd1FontDialog.bold = m_previewFont.bold();
    cd1FontDialog.italic = m_previewFont.italic();
    cd1FontDialog.owner = this;
    FontResult chosen = Dialogs::current().showFont(cd1FontDialog);
    if (chosen.outcome != DialogOutcome::Accepted) {
        // The dialog keeps what it was filled with.
        chosen.fontName = cd1FontDialog.fontName;
        chosen.fontSize = cd1FontDialog.fontSize;
        chosen.bold = cd1FontDialog.bold;
        chosen.italic = cd1FontDialog.italic;
    }
    // Font dialogs can answer fractional sizes: 11.5 becomes 12 and 11.25 becomes 11.
    const int size = int(chosen.fontSize + 0.5);
    // The name goes into a "#"-separated type line: the preview shows the font the
    // record will really hold, so what the operator sees survives the next save.
    const QString name = TypeLineFontName(chosen.fontName);
    // A name made only of "#" comes back as a blank and not as empty, so both cases are tested
    // before the fallback font is taken.
    const bool usableName = !name.isEmpty() && name != QLatin1String(" ");
    setPreviewFont(
        usableName ? name : QStringLiteral("Comic Sans MS"), size != 0 ? size : 20, chosen.bold, chosen.italic);
    // Also reached after a cancel: the record then takes over the font the preview had when the
    // dialog opened.
    QuestionRecord& record = currentRecord();
    record.FontBold = chosen.bold;
    record.FontItalic = chosen.italic;
    record.FontSize = QString::number(size);
    record.FontName = name;
}

void frmEditor::btnFontColor_Click()
{
    ColorRequest CDialog1;
    CDialog1.color = m_previewColor;
    CDialog1.owner = this;
    const ColorResult chosen = Dialogs::current().showColor(CDialog1);
    // A cancelled dialog keeps the preview's colour, which is still written to the record below. A
    // record without a colour of its own therefore has one after either outcome.
    const std::int32_t color = chosen.outcome == DialogOutcome::Accepted ? chosen.color : CDialog1.color;
    setPreviewColor(color);
    currentRecord().FontColor = QString::number(color);
}

void frmEditor::btnDefault_Click()
{
    // Preview and record are set side by side with the same values, because setting one does not
    // update the other.
    setPreviewFont(QStringLiteral("Courier New"), 28, true, true);
    setPreviewColor(16777215);
    QuestionRecord& record = currentRecord();
    record.FontName = QStringLiteral("Courier New");
    record.FontSize = QStringLiteral("28");
    record.FontBold = true;
    record.FontItalic = true;
    record.FontColor = QStringLiteral("16777215");
}

// ---- Showing a question

void frmEditor::DisplayEditQuestion()
{
    frmSoundButtons->hide();
    StopSoundClip();
    const QuestionRecord& shown = currentRecord();
    const QString question = shown.questionText();
    // The question's text decides the kind, and QuestionType is not consulted.
    switch (EditorKindOf(question)) {
    case EditorQuestionKind::Text: {
        picQuestionPicture->hide();
        lblPath->hide();
        txtPath->hide();
        lblQuestionPrompt->show();
        txtEnterQuestion->show();
        txtDisplayQuestion->show();
        // When the text differs from what the box held, this runs txtEnterQuestion_Change at once,
        // which writes the current record and fits the preview's size to the text. The record's
        // own font is applied after it for that reason; set earlier, its size would be replaced by
        // the fitted one.
        txtEnterQuestion->setText(question);
        btnFont->show();
        btnFontColor->show();
        btnDefault->show();
        const QuestionRecord& record = currentRecord(); // the change handling may have written it
        // A record without a font name leaves the preview with the font it had, and likewise for
        // the colour below.
        if (!record.FontName.trimmed().isEmpty())
            setPreviewFont(record.FontName.trimmed(), fontSizeOf(record.FontSize), record.FontBold, record.FontItalic);
        if (!record.FontColor.trimmed().isEmpty())
            setPreviewColor(colorOf(record.FontColor));
        // Needed beside the change handler: a box that already holds this text sends no change,
        // and the preview would keep its old content.
        txtDisplayQuestion->setPlainText(question);
        break;
    }
    case EditorQuestionKind::Sound:
        // Without this the picture of the question shown before would stay visible behind the
        // sound buttons.
        picImageResize->clear();
        picQuestionPicture->show();
        lblPath->show();
        txtPath->show();
        lblQuestionPrompt->hide();
        txtEnterQuestion->hide();
        txtPath->setText(question);
        txtDisplayQuestion->hide();
        btnFont->hide();
        btnFontColor->hide();
        btnDefault->hide();
        frmSoundButtons->show();
        frmSoundButtons->raise();
        break;
    case EditorQuestionKind::Picture:
        picQuestionPicture->show();
        picImageResize->show();
        lblPath->show();
        txtPath->show();
        lblQuestionPrompt->hide();
        txtEnterQuestion->hide();
        txtPath->setText(question);
        txtDisplayQuestion->hide();
        btnFont->hide();
        btnFontColor->hide();
        btnDefault->hide();
        // Called after the path is in its box, so the operator can see it while a message about
        // the file is open.
        DisplayPicture(question);
        break;
    }
    // Runs txtAnswer_Change when the answer differs, which stores the trimmed text in the current
    // record. With the cursor still on the old question, that question would receive this answer.
    txtAnswer->setText(currentRecord().answerText());
    btnPicture->show();
    btnSound->show();
    lblQuestion->setText(QStringLiteral("Question %1:").arg(mintCurrentQuestion));
}

bool frmEditor::DisplayPicture(const QString& pstrFilename)
{
    // As the game finds it: a "." path lies in the sets folder, whatever the current folder.
    const QString file = ResolveMediaPath(pstrFilename);
    if (!QFileInfo(file).isFile()) {
        // Shows the path as the question stores it, not the resolved one, so it matches what the
        // path box holds.
        MsgBox(QStringLiteral("File not found:") + vbCrLf + pstrFilename, vbOKOnly, QString(), this);
        return false;
    }
    const QPixmap picture(file);
    // The file exists but Qt cannot read it as an image, which is reported through a different box
    // than a file that is not there.
    if (picture.isNull()) {
        UntrappedError box;
        box.form = UntrappedError::Form::NoteAndGap;
        box.number = 481;
        box.description = QStringLiteral("Invalid picture");
        box.location = activeWindowName();
        box.procedure = QStringLiteral("DisplayPicture");
        ShowUntrappedError(box, this);
        return false;
    }
    // The frame is measured in twips for FitPicture, and the rectangle it answers is turned back
    // into pixels below. The sizes are rounded and the offsets cut: a width of 1234.6 counts as
    // 1235, a left of 12.9 as 12.
    const int W = Twips::fromPixels(picQuestionPicture->width());
    const int H = Twips::fromPixels(picQuestionPicture->height());
    const FittedPicture fit = FitPicture(QSizeF(picture.size()), W, H);
    picImageResize->setPixmap(picture);
    picImageResize->setGeometry(Twips::toPixels(int(fit.left)), Twips::toPixels(int(fit.top)),
        Twips::toPixels(int(fit.width + 0.5)), Twips::toPixels(int(fit.height + 0.5)));
    picImageResize->show();
    return true;
}

// ---- Typing

void frmEditor::txtEnterQuestion_Change()
{
    const QString entry = txtEnterQuestion->text();
    // The size is fitted anew on each change, to the entry as typed, blanks at its ends included.
    // It goes to the preview only: the record's FontSize is left alone here.
    const int size = FitPreviewFontSize(m_previewFont, entry, PreviewWidth, PreviewHeight);
    setPreviewFont(m_previewFont.family(), size, m_previewFont.bold(), m_previewFont.italic());
    currentRecord().setQuestion(entry.trimmed());
    mblnSetChanged = true;
    txtDisplayQuestion->setPlainText(entry.trimmed());
    // Blanks do not count as content: with "   " as question and an empty answer the controls go
    // off, and one letter in either box turns them on.
    EnableEditorControls(!entry.trimmed().isEmpty() || !txtAnswer->text().trimmed().isEmpty());
}

void frmEditor::txtAnswer_Change()
{
    currentRecord().setAnswer(txtAnswer->text().trimmed());
    mblnSetChanged = true;
    // The same test as for the question, so it makes no difference which of the two boxes is
    // filled first.
    EnableEditorControls(!txtEnterQuestion->text().trimmed().isEmpty() || !txtAnswer->text().trimmed().isEmpty());
}

void frmEditor::txtEnterQuestion_LostFocus()
{
    QuestionRecord& record = currentRecord();
    // The missing name stands for the whole font: size, bold and italic are replaced with it. The
    // colour is checked apart, so a record that has a colour but no font keeps its colour. Only
    // the record is written, not the preview.
    if (record.FontName.trimmed().isEmpty()) {
        record.FontName = QStringLiteral("Courier New");
        record.FontSize = QStringLiteral("28");
        record.FontBold = true;
        record.FontItalic = true;
    }
    if (record.FontColor.trimmed().isEmpty())
        record.FontColor = QStringLiteral("16777215");
}

void frmEditor::txtDisplayQuestion_Click()
{
    txtEnterQuestion->setFocus();
}

// ---- Resets and enabling

void frmEditor::ResetQuestionDisplay()
{
    txtDisplayQuestion->clear();
    setPreviewFont(QStringLiteral("Comic Sans MS"), 28, true, true);
    setPreviewColor(16777215);
    // Clearing a box that holds text runs txtAnswer_Change, which empties the answer of the
    // current record as well. The cursor must therefore not stand on a question whose answer is
    // still wanted.
    txtAnswer->clear();
    lblQuestion->setText(QStringLiteral("Question 1:"));
    lblQuestion->show();
    lblAnswer->setText(QStringLiteral("Answer:"));
    picQuestionPicture->hide();
}

void frmEditor::ClearQuestions()
{
    // Resets the whole table, including the slots past the current count. The count and the cursor
    // are left as they are, so a caller has to set them itself.
    for (QuestionRecord& record : Module1.gudtEditorQuestions)
        record = QuestionRecord();
}

// Switches moving, inserting, importing and the file commands as one group. Delete, Text, Picture,
// Sound and Exit are not in it, so a blank question can still be filled or removed while the group
// is off.
void frmEditor::EnableEditorControls(bool enabled)
{
    for (QWidget* control :
        { static_cast<QWidget*>(btnImport), static_cast<QWidget*>(btnInsertQuestion), static_cast<QWidget*>(btnBack10),
            static_cast<QWidget*>(btnBack), static_cast<QWidget*>(btnForward), static_cast<QWidget*>(btnForward10),
            static_cast<QWidget*>(btnNext), static_cast<QWidget*>(btnNewFile), static_cast<QWidget*>(btnFileOpen),
            static_cast<QWidget*>(btnSave), static_cast<QWidget*>(btnSaveAs), static_cast<QWidget*>(btnPrint) })
        control->setEnabled(enabled);
    // The menu items lead to the same handlers as the buttons, so they must be switched too. A
    // QAction is not a QWidget and needs its own loop.
    for (QAction* item : { mnuFileNew, mnuFileOpen, mnuFileSave, mnuSaveAs, mnuFilePrint })
        item->setEnabled(enabled);
}
