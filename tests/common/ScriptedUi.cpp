// Scripted message boxes, dialogs and display for tests.
#include "tests/common/ScriptedUi.h"

namespace {

// What answers when a test installed no script: the test fails, and the box or dialog
// gets the answer of a user closing it instead of waiting for one.
class UnscriptedMessageBoxes final : public MessageBoxes {
public:
    VbMsgBoxResult show(QWidget*, const QString& prompt, std::int32_t style, const QString& title) override
    {
        ADD_FAILURE() << "message box with no script: \"" << title.toStdString() << "\" ("
                      << MsgBoxStyle::describe(style).toStdString() << "): " << prompt.toStdString();
        // An escape result of 0 means this style has no answer for closing, so its last button is
        // taken; buttonResults must then hold at least one.
        const VbMsgBoxResult closed = MsgBoxStyle::escapeResult(style);
        return closed != 0 ? closed : MsgBoxStyle::buttonResults(style).constLast();
    }
};

class UnscriptedDialogs final : public Dialogs {
public:
    FileDialogResult showFile(const FileDialogRequest& request) override
    {
        ADD_FAILURE() << "file dialog with no script: \"" << request.title.toStdString() << "\"";
        // The outcome keeps its default, the same one cancelled() hands out, and the request's
        // flags go back unchanged.
        FileDialogResult result;
        result.flags = request.flags;
        return result;
    }
    FontResult showFont(const FontRequest&) override
    {
        ADD_FAILURE() << "font dialog with no script";
        return {};
    }
    ColorResult showColor(const ColorRequest& request) override
    {
        ADD_FAILURE() << "colour dialog with no script";
        // The requested colour goes back, so a caller that takes the colour without looking at the
        // outcome keeps the one it had.
        ColorResult result;
        result.color = request.color;
        return result;
    }
    PrintResult showPrinter(const PrintRequest&, QPrinter&) override
    {
        ADD_FAILURE() << "printer dialog with no script";
        return {};
    }
};

struct UnscriptedGuard {
    // Runs during static initialization, before main, so a test without a script meets these two
    // from the start. Both members are complete before the body hands out their addresses.
    UnscriptedGuard()
    {
        MessageBoxes::install(&boxes);
        Dialogs::install(&dialogs);
    }
    UnscriptedMessageBoxes boxes;
    UnscriptedDialogs dialogs;
};

const UnscriptedGuard guard;

} // namespace

// The installed services are noted in the initializer list, before the body replaces them; read
// later, they would be this object's own.
UseRealDialogs::UseRealDialogs()
    : m_previousBoxes(&MessageBoxes::current())
    , m_previousDialogs(&Dialogs::current())
{
    MessageBoxes::install(&m_boxes);
    Dialogs::install(&m_dialogs);
}

// The body runs before m_boxes and m_dialogs are destroyed, so the services never point at dead
// members. Objects that install themselves must end in reverse order of their making, or the last
// to end puts back one already gone.
UseRealDialogs::~UseRealDialogs()
{
    MessageBoxes::install(m_previousBoxes);
    Dialogs::install(m_previousDialogs);
}

ScriptedMessageBoxes::ScriptedMessageBoxes()
    : m_previous(&MessageBoxes::current())
{
    MessageBoxes::install(this);
}

ScriptedMessageBoxes::~ScriptedMessageBoxes()
{
    MessageBoxes::install(m_previous);
    // Each leftover expectation fails the test on its own line, so the output names every box that
    // did not come.
    for (const Expectation& e : m_expected)
        ADD_FAILURE() << "expected message box never came: \"" << e.textPart.toStdString() << "\"";
}

ScriptedMessageBoxes& ScriptedMessageBoxes::expect(const QString& textPart, VbMsgBoxResult answer)
{
    m_expected.push_back({ textPart, answer });
    return *this;
}

// Boxes are matched strictly in order. With "Save" and then "Delete" expected, a first box "Delete
// file?" is checked against "Save", fails, still gets the answer meant for "Save", and leaves
// "Delete" for the next box.
VbMsgBoxResult ScriptedMessageBoxes::show(QWidget*, const QString& prompt, std::int32_t style, const QString& title)
{
    Box box { title, prompt, style, vbOK };
    // allowUnexpected only silences the failure, and only once no expectation is left; the box is
    // answered as closed and logged either way.
    if (m_expected.empty()) {
        if (!m_allowUnexpected)
            ADD_FAILURE() << "unexpected message box \"" << title.toStdString() << "\" ("
                          << MsgBoxStyle::describe(style).toStdString() << "): " << prompt.toStdString();
        const VbMsgBoxResult closed = MsgBoxStyle::escapeResult(style);
        box.answer = closed != 0 ? closed : MsgBoxStyle::buttonResults(style).constLast();
        m_log.append(box);
        return box.answer;
    }
    // Copied, because pop_front destroys the element.
    const Expectation e = m_expected.front();
    m_expected.pop_front();
    EXPECT_TRUE(e.textPart.isEmpty() || prompt.contains(e.textPart))
        << "message box \"" << prompt.toStdString() << "\" does not contain \"" << e.textPart.toStdString() << "\"";
    // An answer the style does not offer, such as vbYes to a box with only OK, fails the test but
    // is still returned, so the caller runs on.
    EXPECT_TRUE(MsgBoxStyle::buttonResults(style).contains(e.answer))
        << "scripted answer " << MsgBoxStyle::describeResult(e.answer).toStdString() << " is not a button of "
        << MsgBoxStyle::describe(style).toStdString();
    box.answer = e.answer;
    m_log.append(box);
    return box.answer;
}

ScriptedDialogs::ScriptedDialogs()
    : m_previous(&Dialogs::current())
{
    Dialogs::install(this);
}

// The previous service is put back first; the answers left over are then reported as one total.
ScriptedDialogs::~ScriptedDialogs()
{
    Dialogs::install(m_previous);
    if (pending() > 0)
        ADD_FAILURE() << pending() << " scripted dialog answer(s) never used";
}

int ScriptedDialogs::pending() const
{
    // The four kinds queue separately, so order matters only within a kind. Two file answers and
    // one colour left over make 3.
    return int(m_files.size() + m_fonts.size() + m_colors.size() + m_prints.size());
}

ScriptedDialogs& ScriptedDialogs::answerFile(FileDialogResult result)
{
    // The fixed result is wrapped in a function that holds its own copy, so both kinds of file
    // answer share one queue and keep their order.
    m_files.push_back([result](const FileDialogRequest&) { return result; });
    return *this;
}

// The function runs only when the dialog is shown, so whatever it refers to must live until then.
// An empty one throws std::bad_function_call at that point.
ScriptedDialogs& ScriptedDialogs::answerFile(std::function<FileDialogResult(const FileDialogRequest&)> answer)
{
    m_files.push_back(std::move(answer));
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerFont(FontResult result)
{
    m_fonts.push_back(result);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerColor(ColorResult result)
{
    m_colors.push_back(result);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerPrinter(PrintResult result)
{
    m_prints.push_back(result);
    return *this;
}

// The flags are the ones given here, not the request's; an answer that must echo those needs the
// function form of answerFile.
FileDialogResult ScriptedDialogs::chosen(const QStringList& paths, std::int32_t flags)
{
    FileDialogResult result;
    result.outcome = DialogOutcome::Accepted;
    result.paths = paths;
    result.flags = flags;
    return result;
}

FileDialogResult ScriptedDialogs::cancelled()
{
    return FileDialogResult {};
}

FileDialogResult ScriptedDialogs::failed(const QString& error)
{
    FileDialogResult result;
    result.outcome = DialogOutcome::Failed;
    result.error = error;
    return result;
}

FileDialogResult ScriptedDialogs::showFile(const FileDialogRequest& request)
{
    // Logged before the queue is looked at, so fileRequests also holds the unexpected ones.
    m_fileRequests.append(request);
    if (m_files.empty()) {
        ADD_FAILURE() << "unexpected file dialog \"" << request.title.toStdString() << "\"";
        FileDialogResult result;
        result.flags = request.flags;
        return result;
    }
    // Taken off the queue before it is called, so the function may itself queue further answers.
    auto answer = std::move(m_files.front());
    m_files.pop_front();
    return answer(request);
}

FontResult ScriptedDialogs::showFont(const FontRequest& request)
{
    m_fontRequests.append(request);
    if (m_fonts.empty()) {
        ADD_FAILURE() << "unexpected font dialog";
        return {};
    }
    const FontResult result = m_fonts.front();
    m_fonts.pop_front();
    return result;
}

ColorResult ScriptedDialogs::showColor(const ColorRequest& request)
{
    m_colorRequests.append(request);
    if (m_colors.empty()) {
        ADD_FAILURE() << "unexpected colour dialog";
        ColorResult result;
        result.color = request.color;
        return result;
    }
    const ColorResult result = m_colors.front();
    m_colors.pop_front();
    return result;
}

// The printer is left untouched; the caller learns the answer from the result alone.
PrintResult ScriptedDialogs::showPrinter(const PrintRequest& request, QPrinter&)
{
    m_printRequests.append(request);
    if (m_prints.empty()) {
        ADD_FAILURE() << "unexpected printer dialog";
        return {};
    }
    const PrintResult result = m_prints.front();
    m_prints.pop_front();
    return result;
}

FakeDisplay::FakeDisplay(Mode mode, bool switchable)
    : m_previous(&DisplayMode::current())
    , m_mode(mode)
    , m_switchable(switchable)
{
    DisplayMode::install(this);
}

FakeDisplay::~FakeDisplay()
{
    DisplayMode::install(m_previous);
}

// A display that cannot switch records nothing and keeps its mode. Otherwise, from 1280x1024 at
// 60, switchSize(1024, 768) logs "size 1024x768" and leaves the refresh at 60.
bool FakeDisplay::switchSize(int width, int height)
{
    if (!m_switchable)
        return false;
    m_switches.append(QStringLiteral("size %1x%2").arg(width).arg(height));
    m_mode.width = width;
    m_mode.height = height;
    return true;
}

// Changes the refresh alone: after that switch, 75 gives 1024x768 at 75.
bool FakeDisplay::switchRefresh(int refresh)
{
    if (!m_switchable)
        return false;
    m_switches.append(QStringLiteral("refresh %1").arg(refresh));
    m_mode.refresh = refresh;
    return true;
}
