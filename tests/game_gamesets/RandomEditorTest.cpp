// A randomized operator of the question editor: seeded runs of random steps (New, Open,
// Import chosen, cancelled and unreadable, Insert, Delete, the five moves, typing into
// each box, the font box, pictures and sounds, Save, Save As, Print, Exit answered Yes,
// No or Cancel, the editor opened on the loaded set or on a new one, a set loaded for
// play between sessions, the same file or another) through the editor's real controls:
// the File commands through their items in the File menu or their buttons, as the
// operator finds them, with the editor's dialogs and message boxes. After every step the
// editor is held against a plain model of what the operator meant: the working copy, the
// question shown with its number, the count, which commands are enabled, every set file
// as the game's own reader reads it back, the game's loaded set and count, the dialogs
// shown, the print, and the question to save the changes, asked exactly when the model
// (not the editor) counts the set as changed from what the boxes show. A failure prints
// its seed and the shortest step list that still fails, confirmed by a strict replay,
// written as entries of the table of found lists at the end, whose replay fails when a
// step cannot be taken.
//
// QUADRIVO_RANDOM_EDITOR_RUNS sets the number of runs and QUADRIVO_RANDOM_EDITOR_STEPS
// the steps of each (a longer hunt than CI's default); QUADRIVO_RANDOM_EDITOR_SEED the
// seed of the first run (a seed alone replays its run).
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <map>
#include <random>
#include <tuple>

#include "game/gamesets/EditorEntry.h"
#include "game/gamesets/GameSetFile.h"
#include "game/gamesets/GameSetLoader.h"
#include "game/gamesets/frmEditChoice.h"
#include "platform/ui/ClickFromCode.h"
#include "tests/common/KeyPresses.h"
#include "tests/common/ShrinkSteps.h"
#include "tests/game_gamesets/EditorWindowFixture.h"

namespace {

constexpr int DefaultRuns = 16;
constexpr int StepsPerRun = 60;
constexpr int MaxReplaysWhileShrinking = 200;

// One step of the operator. The answers a step gives to the boxes and dialogs it may
// meet are part of it, so a step replays the same wherever it stands.
struct Step {
    enum class Kind {
        Edit, // a: 1 Current, 0 New (when the chooser asks)
        LoadGame, // a: file
        New,
        Open, // a: answer to "save the changes?" (0 Yes, 1 No, 2 Cancel), b: save dialog, c: open dialog
        Import, // a: 0 the Orvandel set, 1 cancelled, 2 a file that is not there
        Insert,
        Delete,
        Next,
        Back,
        Forward,
        Back10,
        Forward10,
        TypeQuestion, // a: text
        TypeAnswer, // a: text
        TypePath, // a: text
        Font, // a: name, b: size, c: bit 0 bold, bit 1 italic
        FontColor, // a: colour
        Default,
        Picture, // a: 0 chosen, 1 cancelled
        Sound, // a: 0 chosen, 1 cancelled
        Save, // a: save dialog, b: answer to "overwrite?" (0 Yes, 1 No)
        SaveAs, // as Save
        Print, // a: 0 the printer dialog cancelled, 1 printed
        Exit, // a: answer to "save the changes?", b: save dialog
    };
    Kind kind;
    int a = 0;
    int b = 0;
    int c = 0;
    int way = 0; // a File command: which of its ways gives it (see fileCommand)
};
using K = Step::Kind;

// File choices in the dialogs; the last one cancels. A save into the folder that is not
// there fails.
const char* const FileChoices[] = { "Playing.txt", "Draft.txt", "Other", "./Playing.txt", "no such folder/Set" };
constexpr int CancelChoice = 5;
const char* const Texts[] = { "", "Q one", "  padded  ", "C#Sharp?", "Cat", "Q one", "x" };
const char* const FontNames[] = { "Arial", "C#Mono", "Times New Roman", "#Hash" };
const int FontSizes[] = { 36, 12, 8, 28 };
const int Colors[] = { 255, 65280, 16777215, 0 };
const char* const Answers[] = { "Yes", "No", "Cancel" };

const char* kindName(K kind)
{
    static const char* const names[] = { "Edit", "LoadGame", "New", "Open", "Import", "Insert", "Delete", "Next",
        "Back", "Forward", "Back10", "Forward10", "TypeQuestion", "TypeAnswer", "TypePath", "Font", "FontColor",
        "Default", "Picture", "Sound", "Save", "SaveAs", "Print", "Exit" };
    return names[int(kind)];
}

QString describe(const Step& step)
{
    return QStringLiteral("{ K::%1, %2, %3, %4%5 },")
        .arg(QLatin1String(kindName(step.kind)))
        .arg(step.a)
        .arg(step.b)
        .arg(step.c)
        .arg(step.way ? QStringLiteral(", %1").arg(step.way) : QString());
}

// The ways the operator gives a File command: its item in the File menu, found by its
// caption as the operator finds it, and its button; Import has only the button, Exit
// only the item.
struct FileCommand {
    K kind;
    const char* menuCaption; // nullptr: no menu item
    QPushButton* frmEditor::*button; // nullptr: no button
};
const FileCommand* fileCommand(K kind)
{
    static const FileCommand commands[] = {
        { K::New, "&New", &frmEditor::btnNewFile },
        { K::Open, "&Open", &frmEditor::btnFileOpen },
        { K::Save, "&Save", &frmEditor::btnSave },
        { K::SaveAs, "Save &As", &frmEditor::btnSaveAs },
        { K::Print, "&Print", &frmEditor::btnPrint },
        { K::Import, nullptr, &frmEditor::btnImport },
        { K::Exit, "E&xit", nullptr },
    };
    const auto* found = std::find_if(
        std::begin(commands), std::end(commands), [kind](const FileCommand& c) { return c.kind == kind; });
    return found == std::end(commands) ? nullptr : found;
}
// A File command's ways in order: the menu item first where it has one.
int wayCount(const FileCommand& command)
{
    return (command.menuCaption ? 1 : 0) + (command.button ? 1 : 0);
}
bool wayIsMenuItem(const FileCommand& command, int way)
{
    return command.menuCaption && way == 0;
}

// The file a save under path writes.
QString completed(const QString& path)
{
    return QDir::cleanPath(
        path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".txt"));
}

bool sameRecord(const QuestionRecord& a, const QuestionRecord& b)
{
    return a.questionText() == b.questionText() && a.answerText() == b.answerText() && a.QuestionType == b.QuestionType
        && a.FontName == b.FontName && a.FontSize == b.FontSize && a.FontBold == b.FontBold
        && a.FontItalic == b.FontItalic && a.FontColor == b.FontColor;
}

QString recordText(const QuestionRecord& r)
{
    return QStringLiteral("\"%1\"/\"%2\" %3 %4 %5 %6 %7 %8")
        .arg(r.questionText(), r.answerText(), r.QuestionType, r.FontName, r.FontSize)
        .arg(r.FontBold)
        .arg(r.FontItalic)
        .arg(r.FontColor);
}

bool isEmpty(const QuestionRecord& r)
{
    return r.questionText().isEmpty();
}

bool isMedia(const QString& question)
{
    const QString ending = question.right(4).toLower();
    return ending == QLatin1String(".bmp") || ending == QLatin1String(".jpg") || ending == QLatin1String(".wav")
        || ending == QLatin1String(".mp3") || ending == QLatin1String(".wma");
}

// A record as a set file keeps it: a picture or sound by its letter alone, a text
// question with its font, whose name can hold no field separator.
QuestionRecord asStored(const QuestionRecord& r)
{
    QuestionRecord out;
    out.setQuestion(r.questionText());
    out.setAnswer(r.answerText());
    const QString letter = r.QuestionType.trimmed().left(1);
    if (letter == QLatin1String("P") || letter == QLatin1String("S")) {
        out.QuestionType = letter;
        return out;
    }
    out.QuestionType = QStringLiteral("T");
    QString name = r.FontName;
    name.replace(QLatin1Char('#'), QLatin1Char(' '));
    if (name.trimmed().isEmpty()) {
        out.FontName.clear();
    } else {
        out.FontName = name;
        out.FontSize = r.FontSize;
        out.FontBold = r.FontBold;
        out.FontItalic = r.FontItalic;
    }
    out.FontColor = r.FontColor;
    return out;
}

// A dialog as StepDialogs logs it: its kind, and for the file dialogs the folder it
// opens in ("sets", "program" or the path) and the name it proposes.
QString saveDialog(const QString& folder, const QString& proposed)
{
    return QStringLiteral("save in %1 as \"%2\"").arg(folder, proposed);
}
QString openDialog(const QString& folder)
{
    return QStringLiteral("open in %1").arg(folder);
}
const QString SetsFolder = QStringLiteral("sets");
const QString ProgramFolder = QStringLiteral("program");

// What the operator meant: the editor's set, cursor and count, its file, the set files
// and the game's loaded set.
struct Model {
    bool open = false;
    bool editCurrent = false;
    QuestionTable table;
    int cursor = 1;
    int count = 0;
    QString fileName;
    std::map<QString, std::vector<QuestionRecord>> files; // by completed path
    QString loaded;
    QuestionTable game;
    int gameCount = 0;
    QStringList expectedBoxes;
    QStringList expectedDialogs; // as StepDialogs logs them
    bool printed = false; // the step printed the set
    // The set counts as changed from any change of the question or answer box's text (the
    // changes that showing a question makes too) or a picture or sound chosen, until it
    // is opened, saved or the editor opens again; the two boxes' texts as typed or shown.
    bool changed = false;
    QString questionBox;
    QString answerBox;
    // Navigation and the File commands but Exit: each change of a box enables them when
    // either box holds text and disables them when neither does; Insert disables and
    // Delete enables them, and Next enables Back on its own.
    bool enabled = true;
    bool backEnabled = true;

    QuestionRecord& current() { return table[std::clamp(cursor, 1, MaxGameQuestions) - 1]; }

    void loadTable(QuestionTable& into, const std::vector<QuestionRecord>& records)
    {
        into = QuestionTable();
        for (std::size_t i = 0; i < records.size(); ++i)
            into[i] = records[i];
    }

    void enable(bool on) { enabled = backEnabled = on; }
    void boxChanged()
    {
        changed = true;
        enable(!questionBox.trimmed().isEmpty() || !answerBox.trimmed().isEmpty());
    }
    void setBox(QString& box, const QString& text)
    {
        if (box == text)
            return;
        box = text;
        boxChanged();
    }
    // Typing replaces the whole selected text key by key, every key a change; erasing an
    // empty box changes nothing.
    void typeInto(QString& box, const QString& typed)
    {
        const bool keys = !typed.isEmpty() || !box.isEmpty();
        box = typed;
        if (keys)
            boxChanged();
    }
    // The current question shown: a text question's text in the question box (a picture
    // or sound shows in the path box), its answer in the answer box.
    void show()
    {
        if (!isMedia(current().questionText()))
            setBox(questionBox, current().questionText());
        setBox(answerBox, current().answerText());
    }

    void openEditor(bool chooseCurrent)
    {
        if (!loaded.isEmpty())
            editCurrent = chooseCurrent;
        open = true;
        table = QuestionTable();
        cursor = 1;
        fileName.clear();
        count = 0;
        changed = false;
        setBox(answerBox, QString());
        if (editCurrent) {
            for (int i = 0; i <= std::min(gameCount, MaxGameQuestions - 1); ++i)
                table[i] = game[i];
            count = gameCount;
            fileName = loaded;
            show();
        } else {
            questionBox.clear(); // the last session's question, cleared without a change
        }
    }

    void loadGame(const QString& path)
    {
        loaded = path;
        const std::vector<QuestionRecord>& records = files.at(completed(path));
        loadTable(game, records);
        gameCount = int(records.size());
    }

    void newSet()
    {
        table = QuestionTable();
        count = 0;
        cursor = 1;
        show();
    }

    // The buttons, each showing the current question again where the editor does: where
    // a button does nothing at all, the boxes keep what was typed into them, outer spaces
    // included.
    void next()
    {
        if (!isEmpty(current())) {
            if (cursor >= 100) {
                cursor = 1;
            } else {
                ++cursor;
                if (isEmpty(current()))
                    count = cursor;
            }
            backEnabled = true;
        }
        show();
    }
    void uncount() { count = std::max(0, count - 1); }
    void back()
    {
        if (cursor >= 2) {
            if (isEmpty(current()))
                uncount();
            --cursor;
        } else if (count >= 1) {
            if (isEmpty(current()))
                uncount();
            cursor = std::max(1, count);
        }
        show();
    }
    void forward()
    {
        if (cursor < 100 && cursor < count) {
            ++cursor;
        } else {
            if (count >= 1 && isEmpty(current()))
                uncount();
            cursor = 1;
        }
        show();
    }
    void back10()
    {
        if (count < 1)
            return;
        if (isEmpty(current()))
            uncount();
        cursor = cursor < 11 ? 1 : cursor - 10;
        show();
    }
    void forward10()
    {
        if (count > 0)
            cursor = count - cursor > 9 ? cursor + 10 : count;
        show();
    }

    void insert()
    {
        if (count > 99 || cursor > count)
            return;
        for (int k = count; k >= cursor; --k)
            table[k] = table[k - 1];
        table[cursor - 1] = QuestionRecord();
        table[cursor - 1].QuestionType = QStringLiteral("T");
        ++count;
        show();
        enable(false);
    }
    void remove()
    {
        if (cursor > count)
            return;
        for (int k = cursor - 1; k <= count - 1; ++k)
            table[k] = k + 1 < MaxGameQuestions ? table[k + 1] : QuestionRecord();
        if (cursor == count)
            cursor = std::max(1, cursor - 1);
        --count;
        show();
        enable(true);
    }

    // Every save: the questions close up in their order, the file holds them, and the
    // cursor stays with the question it was on (past the set when it was on none). A save
    // that fails closes the gaps all the same and says so; the files stay as they were.
    bool save(const QString& path)
    {
        const int cursorBefore = cursor;
        const QuestionRecord shownBefore = current();
        const bool saved = saveCompacted(path);
        // The question shown again after the gaps closed leaves the mark as it was.
        if (cursor != cursorBefore || !sameRecord(current(), shownBefore)) {
            const bool was = changed;
            show();
            changed = was;
        }
        if (saved)
            changed = false;
        return saved;
    }

    bool saveCompacted(const QString& path)
    {
        QuestionTable compacted;
        std::vector<QuestionRecord> stored;
        int onQuestion = -1;
        for (int i = 0; i < MaxGameQuestions; ++i) {
            if (isEmpty(table[i]))
                continue;
            if (i == cursor - 1)
                onQuestion = int(stored.size());
            compacted[stored.size()] = table[i];
            stored.push_back(asStored(table[i]));
        }
        const int kept = int(stored.size());
        if (onQuestion >= 0) {
            cursor = onQuestion + 1;
            count = kept;
        } else {
            count = kept + (cursor <= count ? 1 : 0);
            cursor = kept + 1;
        }
        table = compacted;
        if (path.contains(QLatin1String("no such folder"))) {
            expectedBoxes << QStringLiteral("Procedure: SaveFile");
            return false;
        }
        files[completed(path)] = stored;
        return true;
    }

    // The save dialog, opened in the sets folder with no name; a save under the name it
    // gave (empty: cancelled), asking first with question when its file is there; the
    // name becomes the editor's once written.
    void saveUnderChosenName(const QString& chosen, bool overwrite, const QString& question)
    {
        expectedDialogs << saveDialog(SetsFolder, QString());
        if (chosen.isEmpty())
            return;
        if (files.count(completed(chosen))) {
            expectedBoxes << question;
            if (!overwrite)
                return;
        }
        if (save(chosen))
            fileName = chosen;
    }

    // Only a plain Save of the loaded set's own file gives the game the saved set.
    void copyToGameWhenLoaded(const QString& path)
    {
        if (loaded.isEmpty() || completed(path) != completed(loaded))
            return;
        game = table;
        gameCount = int(files[completed(path)].size());
    }

    void close()
    {
        open = false;
        fileName.clear();
        table = QuestionTable();
        answerBox.clear();
        enable(true);
    }
};

// The steps that press one button, with what each means to the model.
struct ButtonStep {
    K kind;
    QPushButton* frmEditor::*button;
    void (Model::*apply)();
};
const ButtonStep& buttonStep(K kind)
{
    static const ButtonStep steps[] = {
        { K::Insert, &frmEditor::btnInsertQuestion, &Model::insert },
        { K::Delete, &frmEditor::btnDeleteQuestion, &Model::remove },
        { K::Next, &frmEditor::btnNext, &Model::next },
        { K::Back, &frmEditor::btnBack, &Model::back },
        { K::Forward, &frmEditor::btnForward, &Model::forward },
        { K::Back10, &frmEditor::btnBack10, &Model::back10 },
        { K::Forward10, &frmEditor::btnForward10, &Model::forward10 },
    };
    return *std::find_if(std::begin(steps), std::end(steps), [kind](const ButtonStep& s) { return s.kind == kind; });
}

// Message boxes answered by the step that meets them; every prompt is kept.
class StepBoxes final : public MessageBoxes {
public:
    StepBoxes()
        : m_previous(&MessageBoxes::current())
    {
        MessageBoxes::install(this);
    }
    ~StepBoxes() override { MessageBoxes::install(m_previous); }

    VbMsgBoxResult show(QWidget*, const QString& prompt, std::int32_t style, const QString&) override
    {
        shown << prompt;
        if (prompt.contains(QLatin1String("save the changes")))
            return saveChanges;
        if (prompt.contains(QLatin1String("xists")))
            return overwrite;
        return MsgBoxStyle::buttonResults(style).constFirst();
    }

    QStringList shown;
    VbMsgBoxResult saveChanges = vbCancel;
    VbMsgBoxResult overwrite = vbNo;

private:
    MessageBoxes* m_previous;
};

// Dialogs answered by the step that opens them; every dialog shown is kept.
class StepDialogs final : public Dialogs {
public:
    StepDialogs(const QString& programFolder, const QString& setsFolder)
        : m_previous(&Dialogs::current())
        , m_programFolder(QDir::cleanPath(programFolder))
        , m_setsFolder(QDir::cleanPath(setsFolder))
    {
        Dialogs::install(this);
    }
    ~StepDialogs() override { Dialogs::install(m_previous); }

    FileDialogResult showFile(const FileDialogRequest& request) override
    {
        const QString folder = QDir::cleanPath(request.initialFolder);
        const QString named = folder == m_setsFolder ? SetsFolder : folder == m_programFolder ? ProgramFolder : folder;
        shown << (request.open ? openDialog(named) : saveDialog(named, request.proposedName));
        const QString chosen = request.open ? openPath : savePath;
        return chosen.isEmpty() ? ScriptedDialogs::cancelled() : ScriptedDialogs::chosen({ chosen });
    }
    FontResult showFont(const FontRequest&) override
    {
        shown << QStringLiteral("font");
        return font;
    }
    ColorResult showColor(const ColorRequest&) override
    {
        shown << QStringLiteral("color");
        return color;
    }
    // Prints into printTo, or is cancelled when it is empty.
    PrintResult showPrinter(const PrintRequest&, QPrinter& printer) override
    {
        shown << QStringLiteral("print");
        if (printTo.isEmpty())
            return {};
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printTo);
        return { DialogOutcome::Accepted, 1, {} };
    }

    QStringList shown;
    QString openPath;
    QString savePath;
    QString printTo;
    FontResult font;
    ColorResult color;

private:
    Dialogs* m_previous;
    QString m_programFolder;
    QString m_setsFolder;
};

class RandomEditor : public EditorWindowTest {
protected:
    struct Run {
        std::uint32_t seed = 0;
        bool loaded = false;
        std::vector<Step> steps;
    };

    void SetUp() override
    {
        EditorWindowTest::SetUp();
        ASSERT_TRUE(writePicture(picture(), 40, 30));
        ASSERT_TRUE(GameSetFixtures::touch(sound()));
        QStringList orvandel;
        for (int c = 1; c <= 6; ++c) {
            orvandel << QStringLiteral("Category %1").arg(c);
            for (int q = 1; q <= 5; ++q)
                orvandel << QStringLiteral("Imported %1-%2").arg(c).arg(q)
                         << QStringLiteral("Answer %1-%2").arg(c).arg(q) << QStringLiteral("unused")
                         << (q % 2 ? QStringLiteral("T#Arial#36#True#False#255#") : QStringLiteral("T"));
        }
        ASSERT_FALSE(WriteGameSetFile(orvandelSet(), orvandel));
    }

    QString picture() const { return programDir() + QStringLiteral("/Pictures/pic.bmp"); }
    QString sound() const { return programDir() + QStringLiteral("/Sounds/clip.wav"); }
    QString orvandelSet() const { return inRoot(QStringLiteral("Orvandel set.txt")); }
    QString printed() const { return inRoot(QStringLiteral("printed.pdf")); }
    QString choice(int index) const
    {
        return index >= 0 && index < CancelChoice ? setsFolder() + QLatin1Char('/') + QLatin1String(FileChoices[index])
                                                  : QString();
    }

    static QuestionRecord record(const QString& text, const QString& answer, bool arial)
    {
        QuestionRecord r = question(text, answer);
        if (arial) {
            r.FontName = QStringLiteral("Arial");
            r.FontSize = QStringLiteral("36");
            r.FontItalic = false;
            r.FontColor = QStringLiteral("255");
        }
        return r;
    }

    // Playing.txt (5 questions) and Other.txt (2) on disk, loaded for play or not, and
    // a closed editor.
    void startWorld(bool loaded)
    {
        if (frmEditor* e = editor()) {
            e->mblnSetChanged = false;
            FormRegistry::instance().unload(frmEditor::FormName);
        }
        FormRegistry::instance().unload(frmEditChoice::FormName);
        ResetModuleState();
        QDir(setsFolder()).removeRecursively();
        QDir().mkpath(setsFolder());
        m_model = Model();
        const std::pair<const char*, int> sets[] = { { "Playing", 5 }, { "Other", 2 } };
        for (const auto& [name, questions] : sets) {
            QStringList lines;
            std::vector<QuestionRecord> stored;
            for (int n = 1; n <= questions; ++n) {
                const bool arial = n % 2 == 0;
                const QString text = QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(n);
                lines << text << QStringLiteral("answer %1").arg(n)
                      << (arial ? QStringLiteral("T#Arial#36#True#False#255#") : QStringLiteral("T"));
                stored.push_back(record(text, QStringLiteral("answer %1").arg(n), arial));
            }
            const QString path = setsFolder() + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".txt");
            ASSERT_FALSE(WriteGameSetFile(path, lines));
            m_model.files[completed(path)] = stored;
        }
        if (loaded) {
            GameSetLoadOutputs outputs;
            ASSERT_TRUE(LoadGameSet(choice(0), outputs));
            m_model.loadGame(choice(0));
        }
    }

    static frmEditor* editor()
    {
        return dynamic_cast<frmEditor*>(FormRegistry::instance().loaded(frmEditor::FormName));
    }
    // A button or box the operator can see and use, or a menu item enabled.
    static bool usable(const QObject* control)
    {
        if (const auto* item = qobject_cast<const QAction*>(control))
            return item->isVisible() && item->isEnabled();
        const auto* w = qobject_cast<const QWidget*>(control);
        return w->isVisible() && w->isEnabled();
    }
    // The File menu's item with the caption, as the operator finds it in the menu bar;
    // nullptr when the menu has none.
    static QAction* menuItem(frmEditor* e, const char* caption)
    {
        for (QAction* menu : e->menuBar->actions())
            if (menu->menu() && menu->text() == QLatin1String("&File"))
                for (QAction* item : menu->menu()->actions())
                    if (item->text() == QLatin1String(caption))
                        return item;
        return nullptr;
    }

    // Whether the step can be taken now, as the operator finds the window.
    bool available(const Step& step)
    {
        frmEditor* e = editor();
        const bool open = e && e->isVisible();
        switch (step.kind) {
        case K::Edit:
        case K::LoadGame:
            return !open && (step.kind == K::Edit || m_model.files.count(completed(choice(step.a))));
        default:
            break;
        }
        if (!open)
            return false;
        if (const FileCommand* command = fileCommand(step.kind)) {
            if (step.way < 0 || step.way >= wayCount(*command))
                return false;
            if (!wayIsMenuItem(*command, step.way))
                return usable(e->*command->button);
            QAction* item = menuItem(e, command->menuCaption);
            return !item || usable(item); // a missing item breaks a rule when the step is taken
        }
        const std::pair<K, QObject*> controls[]
            = { { K::TypeQuestion, e->txtEnterQuestion }, { K::TypeAnswer, e->txtAnswer }, { K::TypePath, e->txtPath },
                  { K::Font, e->btnFont }, { K::FontColor, e->btnFontColor }, { K::Default, e->btnDefault },
                  { K::Picture, e->btnPicture }, { K::Sound, e->btnSound } };
        for (const auto& [kind, control] : controls)
            if (kind == step.kind)
                return usable(control);
        return usable(e->*buttonStep(step.kind).button);
    }

    // Typing as the keyboard does it: the text selected, then replaced key by key.
    static void type(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        if (text.isEmpty())
            pressKey(box, Qt::Key_Backspace);
        for (const QChar ch : text)
            pressKey(box, ch.toUpper().unicode(), QString(ch));
    }

    static VbMsgBoxResult answer(int index) { return index == 0 ? vbYes : index == 1 ? vbNo : vbCancel; }

    // Gives the step's File command its way: the button pressed, or the menu item chosen.
    void giveFileCommand(frmEditor* e, const Step& step)
    {
        const FileCommand& command = *fileCommand(step.kind);
        if (!wayIsMenuItem(command, step.way)) {
            Vb::pressButton(e->*command.button);
            return;
        }
        if (QAction* item = menuItem(e, command.menuCaption))
            item->trigger();
        else
            m_missing
                = QStringLiteral("menu: the File menu has no item \"%1\"").arg(QLatin1String(command.menuCaption));
    }

    // Takes the step on the editor and on the model.
    void take(const Step& step, StepBoxes& stepBoxes, StepDialogs& stepDialogs)
    {
        Model& m = m_model;
        frmEditor* e = editor();
        const bool marked = m.open && m.changed;
        const QString saveChoice = choice(step.kind == K::Open || step.kind == K::Exit ? step.b : step.a);
        stepDialogs.savePath = saveChoice;
        stepBoxes.overwrite = step.b == 0 ? vbYes : vbNo;
        stepBoxes.saveChanges = answer(step.a);
        const QString saveChangesBox = QStringLiteral("Would you like to save the changes you made?");
        switch (step.kind) {
        case K::Edit:
            OpenQuestionEditor();
            if (frmEditChoice* chooser
                = dynamic_cast<frmEditChoice*>(FormRegistry::instance().loaded(frmEditChoice::FormName));
                chooser && chooser->isVisible()) {
                if (step.a)
                    chooser->btnCurrent_Click();
                else
                    chooser->New_Click();
            }
            m.openEditor(step.a == 1);
            break;
        case K::LoadGame: {
            // The game loads a set by its whole name, as its list and its dialog give it.
            const QString path = completed(choice(step.a));
            GameSetLoadOutputs outputs;
            LoadGameSet(path, outputs);
            m.loadGame(path);
            break;
        }
        case K::New:
            giveFileCommand(e, step);
            m.newSet();
            break;
        case K::Open: {
            // The open dialog lists the files there are, by their whole names.
            const QString chosen = m.files.count(completed(choice(step.c))) ? completed(choice(step.c)) : QString();
            stepDialogs.openPath = chosen;
            giveFileCommand(e, step);
            if (marked) {
                m.expectedBoxes << saveChangesBox;
                if (step.a == 0)
                    m.expectedDialogs << saveDialog(SetsFolder, m.fileName);
                if (step.a == 2 || (step.a == 0 && saveChoice.isEmpty()))
                    break;
                if (step.a == 0 && !m.save(saveChoice))
                    break;
            }
            m.expectedDialogs << openDialog(SetsFolder);
            if (chosen.isEmpty())
                break;
            m.loadTable(m.table, m.files.at(completed(chosen)));
            m.count = int(m.files.at(completed(chosen)).size());
            m.cursor = 1;
            m.show();
            m.changed = false;
            m.fileName = chosen;
            break;
        }
        case K::Import:
            stepDialogs.openPath = step.a == 0 ? orvandelSet()
                : step.a == 2                  ? inRoot(QStringLiteral("gone.txt"))
                                               : QString();
            giveFileCommand(e, step);
            m.expectedDialogs << openDialog(SetsFolder);
            if (step.a == 2)
                m.expectedBoxes << QStringLiteral("Procedure: OpenFile");
            if (step.a != 0)
                break;
            m.setBox(m.answerBox, QString());
            m.table = QuestionTable();
            for (int c = 1; c <= 6; ++c)
                for (int q = 1; q <= 5; ++q)
                    m.table[(c - 1) * 5 + q - 1] = record(QStringLiteral("Imported %1-%2").arg(c).arg(q),
                        QStringLiteral("Answer %1-%2").arg(c).arg(q), q % 2 == 1);
            m.count = 30;
            m.cursor = 1;
            m.show();
            break;
        case K::Insert:
        case K::Delete:
        case K::Next:
        case K::Back:
        case K::Forward:
        case K::Back10:
        case K::Forward10: {
            const ButtonStep& pressed = buttonStep(step.kind);
            Vb::pressButton(e->*pressed.button);
            (m.*pressed.apply)();
            break;
        }
        case K::TypeQuestion:
            type(e->txtEnterQuestion, QLatin1String(Texts[step.a]));
            m.current().setQuestion(QString::fromLatin1(Texts[step.a]).trimmed());
            m.typeInto(m.questionBox, QString::fromLatin1(Texts[step.a]));
            break;
        case K::TypeAnswer:
            type(e->txtAnswer, QLatin1String(Texts[step.a]));
            m.current().setAnswer(QString::fromLatin1(Texts[step.a]).trimmed());
            m.typeInto(m.answerBox, QString::fromLatin1(Texts[step.a]));
            break;
        case K::TypePath:
            type(e->txtPath, QLatin1String(Texts[step.a]));
            break;
        case K::Font: {
            stepDialogs.font.outcome = DialogOutcome::Accepted;
            stepDialogs.font.fontName = QLatin1String(FontNames[step.a]);
            stepDialogs.font.fontSize = FontSizes[step.b];
            stepDialogs.font.bold = step.c & 1;
            stepDialogs.font.italic = step.c & 2;
            Vb::pressButton(e->btnFont);
            m.expectedDialogs << QStringLiteral("font");
            QuestionRecord& r = m.current();
            r.FontName = QString::fromLatin1(FontNames[step.a]).replace(QLatin1Char('#'), QLatin1Char(' '));
            r.FontSize = QString::number(FontSizes[step.b]);
            r.FontBold = step.c & 1;
            r.FontItalic = step.c & 2;
            break;
        }
        case K::FontColor:
            stepDialogs.color = { DialogOutcome::Accepted, Colors[step.a] };
            Vb::pressButton(e->btnFontColor);
            m.expectedDialogs << QStringLiteral("color");
            m.current().FontColor = QString::number(Colors[step.a]);
            break;
        case K::Default: {
            Vb::pressButton(e->btnDefault);
            QuestionRecord& r = m.current();
            const QuestionRecord cleared;
            r.FontName = cleared.FontName;
            r.FontSize = cleared.FontSize;
            r.FontBold = cleared.FontBold;
            r.FontItalic = cleared.FontItalic;
            r.FontColor = cleared.FontColor;
            break;
        }
        case K::Picture:
        case K::Sound: {
            const bool isPicture = step.kind == K::Picture;
            stepDialogs.openPath = step.a == 0 ? (isPicture ? picture() : sound()) : QString();
            Vb::pressButton(isPicture ? e->btnPicture : e->btnSound);
            m.expectedDialogs << openDialog(ProgramFolder);
            if (step.a == 0) {
                m.current().setQuestion(stepDialogs.openPath);
                m.changed = true;
                m.current().QuestionType = QLatin1String(isPicture ? "P" : "S");
            }
            break;
        }
        case K::Save:
            giveFileCommand(e, step);
            if (m.fileName.trimmed().isEmpty()) {
                m.saveUnderChosenName(
                    saveChoice, step.b == 0, QStringLiteral("Filename Already Exists. Overwrite Existing File?"));
                break;
            }
            m.save(m.fileName);
            m.copyToGameWhenLoaded(m.fileName);
            break;
        case K::SaveAs:
            giveFileCommand(e, step);
            m.saveUnderChosenName(
                saveChoice, step.b == 0, QStringLiteral("File already exists. Select Yes to overwrite"));
            break;
        case K::Print:
            stepDialogs.printTo = step.a == 1 ? printed() : QString();
            giveFileCommand(e, step);
            m.expectedDialogs << QStringLiteral("print");
            m.printed = step.a == 1;
            break;
        case K::Exit:
            giveFileCommand(e, step);
            if (marked) {
                m.expectedBoxes << saveChangesBox;
                if (step.a == 0)
                    m.expectedDialogs << saveDialog(ProgramFolder, m.fileName);
                if (step.a == 2 || (step.a == 0 && saveChoice.isEmpty()))
                    break;
                if (step.a == 0 && !m.save(saveChoice))
                    break;
            }
            m.close();
            break;
        }
    }

    // The first way the editor, the files or the game differ from the model; empty when
    // none. The text before the first ":" names the rule.
    QString check(const StepBoxes& stepBoxes, const StepDialogs& stepDialogs)
    {
        const Model& m = m_model;
        if (!m_missing.isEmpty())
            return m_missing;
        if (stepBoxes.shown.size() != m.expectedBoxes.size())
            return QStringLiteral("boxes: shown [%1], expected [%2]")
                .arg(stepBoxes.shown.join(QStringLiteral(" | ")), m.expectedBoxes.join(QStringLiteral(" | ")));
        for (int i = 0; i < stepBoxes.shown.size(); ++i)
            if (!stepBoxes.shown[i].contains(m.expectedBoxes[i]))
                return QStringLiteral("boxes: shown \"%1\", expected \"%2\"")
                    .arg(stepBoxes.shown[i], m.expectedBoxes[i]);
        if (stepDialogs.shown != m.expectedDialogs)
            return QStringLiteral("dialogs: shown [%1], expected [%2]")
                .arg(stepDialogs.shown.join(QStringLiteral(" | ")), m.expectedDialogs.join(QStringLiteral(" | ")));
        if ((QFileInfo(printed()).size() > 0) != m.printed)
            return QStringLiteral("print: the set was %1").arg(m.printed ? "not printed" : "printed");

        frmEditor* e = editor();
        const bool open = e && e->isVisible();
        if (open != m.open)
            return QStringLiteral("window: the editor is %1").arg(open ? "open" : "closed");
        if (open) {
            for (int i = 0; i < MaxGameQuestions; ++i)
                if (!sameRecord(Module1.gudtEditorQuestions[i], m.table[i]))
                    return QStringLiteral("working copy: record %1 holds %2, meant %3")
                        .arg(i)
                        .arg(recordText(Module1.gudtEditorQuestions[i]), recordText(m.table[i]));
            if (e->mintCurrentQuestion != m.cursor
                || e->lblQuestion->text() != QStringLiteral("Question %1:").arg(m.cursor))
                return QStringLiteral("shown: %1 (cursor %2), meant question %3")
                    .arg(e->lblQuestion->text())
                    .arg(e->mintCurrentQuestion)
                    .arg(m.cursor);
            if (Module1.gintEditorQuestionCount != m.count || e->lblNumQuestions->text() != QString::number(m.count))
                return QStringLiteral("count: %1 (label %2), meant %3")
                    .arg(Module1.gintEditorQuestionCount)
                    .arg(e->lblNumQuestions->text())
                    .arg(m.count);
            const QuestionRecord& shown = m.table[m.cursor - 1];
            QLineEdit* box = isMedia(shown.questionText()) ? e->txtPath : e->txtEnterQuestion;
            if (!box->isVisible() || box->text().trimmed() != shown.questionText())
                return QStringLiteral("shown: %1 shows \"%2\", the record holds \"%3\"")
                    .arg(box->objectName(), box->text(), shown.questionText());
            if (e->txtAnswer->text().trimmed() != shown.answerText())
                return QStringLiteral("shown: the answer box shows \"%1\", the record holds \"%2\"")
                    .arg(e->txtAnswer->text(), shown.answerText());
            if (const QString wrong = wronglyEnabled(e); !wrong.isEmpty())
                return wrong;
            if (e->mstrFileName.trimmed() != m.fileName)
                return QStringLiteral("file name: \"%1\", meant \"%2\"").arg(e->mstrFileName.trimmed(), m.fileName);
        }

        for (int i = 0; i < CancelChoice; ++i) {
            const QString path = completed(choice(i));
            const auto meant = m.files.find(path);
            if (!QFile::exists(path)) {
                if (meant != m.files.end())
                    return QStringLiteral("file: %1 is missing").arg(path);
                continue;
            }
            if (meant == m.files.end())
                return QStringLiteral("file: %1 was written").arg(path);
            QuestionTable back;
            int count = 0;
            if (ReadGameSetFile(path, back, count))
                return QStringLiteral("file: %1 cannot be read").arg(path);
            if (count != int(meant->second.size()))
                return QStringLiteral("file: %1 holds %2 questions, meant %3")
                    .arg(path)
                    .arg(count)
                    .arg(meant->second.size());
            for (int q = 0; q < count; ++q)
                if (!sameRecord(back[q], meant->second[q]))
                    return QStringLiteral("file: %1 question %2 reads %3, meant %4")
                        .arg(path)
                        .arg(q + 1)
                        .arg(recordText(back[q]), recordText(meant->second[q]));
        }

        if (Module1.gstrGameSetFile != m.loaded)
            return QStringLiteral("game: loaded \"%1\", meant \"%2\"").arg(Module1.gstrGameSetFile, m.loaded);
        if (Module1.gintGameQuestionCount != m.gameCount)
            return QStringLiteral("game: count %1, meant %2").arg(Module1.gintGameQuestionCount).arg(m.gameCount);
        for (int i = 0; i < MaxGameQuestions; ++i)
            if (!sameRecord(Module1.gudtGameQuestions[i], m.game[i]))
                return QStringLiteral("game: record %1 holds %2, meant %3")
                    .arg(i)
                    .arg(recordText(Module1.gudtGameQuestions[i]), recordText(m.game[i]));
        return {};
    }

    // The first of the editor's commands whose enabling differs from the model's: the
    // ones a question without text holds off, Back, and the ones never disabled.
    QString wronglyEnabled(frmEditor* e) const
    {
        const Model& m = m_model;
        std::vector<std::tuple<QString, bool, bool>> controls; // name, enabled, meant
        const auto button
            = [&](QPushButton* b, bool meant) { controls.emplace_back(b->objectName(), b->isEnabled(), meant); };
        for (QPushButton* b : { e->btnImport, e->btnInsertQuestion, e->btnBack10, e->btnForward, e->btnForward10,
                 e->btnNext, e->btnNewFile, e->btnFileOpen, e->btnSave, e->btnSaveAs, e->btnPrint })
            button(b, m.enabled);
        button(e->btnBack, m.backEnabled);
        for (QPushButton* b : { e->btnDeleteQuestion, e->btnText, e->btnPicture, e->btnSound, e->btnFont,
                 e->btnFontColor, e->btnDefault })
            button(b, true);
        for (const char* caption : { "&New", "&Open", "&Save", "Save &As", "&Print", "E&xit" })
            if (const QAction* item = menuItem(e, caption))
                controls.emplace_back(
                    item->text(), item->isEnabled(), m.enabled || item->text() == QLatin1String("E&xit"));
        for (const auto& [name, on, meant] : controls)
            if (on != meant)
                return QStringLiteral("enabled: %1 is %2").arg(name, on ? "enabled" : "disabled");
        return {};
    }

    Step randomStep(std::mt19937& rng)
    {
        static const K kinds[] = { K::Edit, K::LoadGame, K::New, K::Open, K::Import, K::Insert, K::Delete, K::Next,
            K::Next, K::Back, K::Forward, K::Back10, K::Forward10, K::TypeQuestion, K::TypeQuestion, K::TypeQuestion,
            K::TypeAnswer, K::TypeAnswer, K::TypePath, K::Font, K::FontColor, K::Default, K::Picture, K::Sound, K::Save,
            K::Save, K::SaveAs, K::Print, K::Exit };
        const auto pick = [&rng](int n) { return static_cast<int>(rng() % unsigned(n)); };
        Step step { kinds[pick(int(std::size(kinds)))] };
        switch (step.kind) {
        case K::Edit:
        case K::Picture:
        case K::Sound:
            step.a = pick(2);
            break;
        case K::LoadGame:
            step.a = pick(CancelChoice);
            break;
        case K::Open:
        case K::Exit:
            step.a = pick(3);
            step.b = pick(CancelChoice + 1);
            step.c = pick(CancelChoice + 1);
            break;
        case K::Import:
            step.a = pick(3);
            break;
        case K::TypeQuestion:
        case K::TypeAnswer:
        case K::TypePath:
            step.a = pick(int(std::size(Texts)));
            break;
        case K::Font:
            step.a = pick(int(std::size(FontNames)));
            step.b = pick(int(std::size(FontSizes)));
            step.c = pick(4);
            break;
        case K::FontColor:
            step.a = pick(int(std::size(Colors)));
            break;
        case K::Save:
        case K::SaveAs:
            step.a = pick(CancelChoice + 1);
            step.b = pick(2);
            break;
        case K::Print:
            step.a = pick(2);
            break;
        default:
            break;
        }
        if (const FileCommand* command = fileCommand(step.kind))
            step.way = pick(wayCount(*command));
        return step;
    }

    // Replays the run's steps, or with rng draws up to steps more; the run keeps the steps
    // taken, up to the one that broke a rule. A replayed step that cannot be taken at its
    // turn is left out, or with Replay::Strict fails the replay. Answers the first rule
    // broken, or empty.
    QString play(Run& run, std::mt19937* rng, int steps, Replay how = Replay::Loose)
    {
        startWorld(run.loaded);
        StepBoxes stepBoxes;
        StepDialogs stepDialogs(programDir(), setsFolder());
        std::vector<Step> taken;
        const auto perform = [&](const Step& step) -> QString {
            stepBoxes.shown.clear();
            stepDialogs.shown.clear();
            m_model.expectedBoxes.clear();
            m_model.expectedDialogs.clear();
            m_model.printed = false;
            m_missing.clear();
            QFile::remove(printed());
            take(step, stepBoxes, stepDialogs);
            taken.push_back(step);
            return check(stepBoxes, stepDialogs);
        };
        QString broken;
        if (rng) {
            for (int drawn = 0; drawn < steps * 4 && int(taken.size()) < steps && broken.isEmpty(); ++drawn) {
                const Step step = randomStep(*rng);
                if (available(step))
                    broken = perform(step);
            }
        } else {
            for (std::size_t i = 0; i < run.steps.size() && broken.isEmpty(); ++i) {
                if (available(run.steps[i]))
                    broken = perform(run.steps[i]);
                else if (how == Replay::Strict)
                    broken = QStringLiteral("replay: step %1, %2, could not be taken")
                                 .arg(i + 1)
                                 .arg(describe(run.steps[i]).chopped(1));
            }
        }
        run.steps = taken;
        if (frmEditor* e = editor())
            e->mblnSetChanged = false;
        return broken;
    }

    // The shortest list that still breaks the same rule, confirmed by a strict replay;
    // empty when that replay does not break it.
    std::vector<Step> shrink(const Run& failing, const QString& rule)
    {
        return ShrinkAndConfirm<Step>(
            failing.steps, rule,
            [&](std::vector<Step>& steps, Replay how) {
                Run candidate { failing.seed, failing.loaded, steps };
                const QString broken = play(candidate, nullptr, 0, how);
                steps = candidate.steps;
                return broken;
            },
            MaxReplaysWhileShrinking);
    }

    // A found list replayed strictly, from a world with Playing.txt loaded or not: every
    // step must be possible where the list has it, so a list that no longer reaches the
    // state it was found in fails rather than passing unnoticed.
    void replay(bool loaded, std::vector<Step> steps)
    {
        Run run { 0, loaded, std::move(steps) };
        const QString broken = play(run, nullptr, 0, Replay::Strict);
        EXPECT_TRUE(broken.isEmpty()) << broken.toStdString();
    }

    Model m_model;
    QString m_missing; // a File menu item the step looked for in vain
};

TEST_F(RandomEditor, OperatorStepsKeepEveryQuestionWhereTheOperatorPutIt)
{
    const int runs = TestEnv::environmentNumber("QUADRIVO_RANDOM_EDITOR_RUNS", DefaultRuns);
    const auto firstSeed
        = static_cast<std::uint32_t>(TestEnv::environmentNumber("QUADRIVO_RANDOM_EDITOR_SEED", 20261217));
    const int steps = TestEnv::environmentNumber("QUADRIVO_RANDOM_EDITOR_STEPS", StepsPerRun);
    for (int i = 0; i < runs; ++i) {
        Run run;
        run.seed = firstSeed + static_cast<std::uint32_t>(i);
        run.loaded = run.seed % 2 == 0; // so that a seed alone replays its run
        std::mt19937 rng(run.seed);
        const QString failed = play(run, &rng, steps);
        if (failed.isEmpty())
            continue;
        const auto lines = [](const std::vector<Step>& list) {
            std::string text;
            for (const Step& step : list)
                text += "        " + describe(step).toStdString() + "\n";
            return text;
        };
        const std::string world
            = "seed " + std::to_string(run.seed) + (run.loaded ? " with" : " without") + " Playing.txt loaded: ";
        const std::vector<Step> shortest = shrink(run, failed);
        if (shortest.empty())
            FAIL() << world << failed.toStdString() << "\nthe shrunk list did not fail again; the whole list ("
                   << run.steps.size() << "):\n"
                   << lines(run.steps);
        Run shortRun { run.seed, run.loaded, shortest };
        const QString shortFailure = play(shortRun, nullptr, 0, Replay::Strict);
        FAIL() << world << failed.toStdString() << "\nshortest failing steps (" << shortest.size() << " of "
               << run.steps.size() << "), which break " << shortFailure.toStdString() << ":\n"
               << lines(shortest);
    }
}

// What the hunts found, and the issue's own sequences, each from the world it failed in.
TEST_F(RandomEditor, FoundSequencesStaySound)
{
    const struct {
        const char* name;
        bool loaded;
        std::vector<Step> steps;
    } found[] = {
        { "a path typed into the path box", true,
            { { K::Edit, 0, 0, 0 }, { K::Picture, 0, 0, 0 }, { K::TypePath, 6, 0, 0 } } },
        { "another set saved twice while one is loaded", true,
            { { K::Edit, 0, 0, 0 }, { K::TypeQuestion, 4, 0, 0 }, { K::Save, 1, 0, 0 }, { K::TypeAnswer, 1, 0, 0 },
                { K::Save, 3, 0, 0 } } },
        { "the loaded set saved under another spelling", true,
            { { K::Edit, 0, 0, 0 }, { K::Open, 1, 0, 3 }, { K::Delete, 0, 0, 0 }, { K::Save, 0, 0, 0 } } },
        { "import cancelled", true, { { K::Edit, 1, 0, 0 }, { K::Import, 1, 0, 0 }, { K::Exit, 0, 0, 0 } } },
        { "import of a file that is not there", false,
            { { K::Edit, 0, 0, 0 }, { K::TypeQuestion, 1, 0, 0 }, { K::Import, 2, 0, 0 } } },
        { "a save on an answer without its question", true,
            { { K::Edit, 0, 0, 0 }, { K::TypeAnswer, 4, 0, 0 }, { K::Save, 1, 0, 0 } } },
        { "a save that closes a gap before the cursor", false,
            { { K::Edit, 1, 0, 0 }, { K::Open, 1, 0, 0 }, { K::Forward, 0, 0, 0 }, { K::TypeQuestion, 0, 0, 0 },
                { K::Forward, 0, 0, 0 }, { K::Save, 0, 0, 0 }, { K::TypeQuestion, 4, 0, 0 }, { K::Save, 0, 0, 0 } } },
        { "a font name with #", true, { { K::Edit, 1, 0, 0 }, { K::Font, 3, 1, 0 }, { K::Save, 0, 0, 0 } } },
        // Back 10 with no question counted and Insert past the end leave the boxes as
        // typed, outer spaces and all: the next question shown trims them and marks the
        // saved set changed.
        { "outer spaces typed, then Back 10 with no question counted", false,
            { { K::Edit, 0, 0, 0 }, { K::Save, 0, 0, 0 }, { K::TypeQuestion, 2, 0, 0 }, { K::Back10, 0, 0, 0 },
                { K::Save, 5, 1, 0 }, { K::Back10, 0, 0, 0 }, { K::Exit, 1, 0, 2 } } },
        { "outer spaces typed, then Insert past the end", false,
            { { K::Edit, 0, 0, 0 }, { K::Save, 1, 0, 0 }, { K::TypeQuestion, 2, 0, 0 }, { K::Insert, 0, 0, 0 },
                { K::Save, 5, 0, 0 }, { K::Back10, 0, 0, 0 }, { K::Exit, 1, 0, 0 } } },
    };
    for (const auto& f : found) {
        SCOPED_TRACE(f.name);
        replay(f.loaded, f.steps);
    }
}

} // namespace
