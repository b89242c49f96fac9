#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

#include "platform/ui/KeyPreview.h"

namespace {

struct KeyCase {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    int keyAscii;
};

} // namespace

TEST(KeyPreview, KeyAsciiOfEachKindOfKey)
{
    const KeyCase cases[] = {
        { Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"), 1 },
        { Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"), 26 },
        { Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier, QString(), 25 },
        { Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), 13 },
        { Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"), 13 },
        { Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"), 8 },
        { Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), 27 },
        { Qt::Key_Y, Qt::NoModifier, QStringLiteral("y"), 121 },
        { Qt::Key_Y, Qt::ShiftModifier, QStringLiteral("Y"), 89 },
        { Qt::Key_1, Qt::NoModifier, QStringLiteral("1"), 49 },
        { Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), 32 },
        { Qt::Key_Eacute, Qt::NoModifier, QString(QChar(0xE9)), 233 },
        { Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x20AC)), 128 }, // euro sign of the code page
        { Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x0416)), 0 }, // not in the code page
        { Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"), 0 },
        { Qt::Key_Left, Qt::NoModifier, QString(), 0 },
        { Qt::Key_F5, Qt::NoModifier, QString(), 0 },
        { Qt::Key_F, Qt::AltModifier, QStringLiteral("f"), 0 },
        { Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"), 0 },
    };
    for (const KeyCase& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
        EXPECT_EQ(keyAsciiFor(event), c.keyAscii) << "key " << c.key << " text " << c.text.toStdString();
    }
}

// Counts the keys that reach it: those its controls leave to it.
class KeyCountingWindow : public QWidget {
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override { keys.append(event->key()); }
};

class KeyPreviewWindow : public ::testing::Test {
public:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&m_window);
        m_edit = new QLineEdit(&m_window);
        m_other = new QLineEdit(&m_window);
        layout->addWidget(m_edit);
        layout->addWidget(m_other);
        m_window.show();
        m_window.activateWindow();
        m_edit->setFocus();
        QApplication::setActiveWindow(&m_window);
    }
    KeyCountingWindow m_window;
    QLineEdit* m_edit = nullptr;
    QLineEdit* m_other = nullptr;
};

TEST_F(KeyPreviewWindow, TheWindowSeesEachCharacterOnceBeforeTheControl)
{
    QList<int> seen;
    new KeyPreview(&m_window, [&](std::int16_t& keyAscii) {
        seen.append(keyAscii);
        EXPECT_TRUE(m_edit->text().isEmpty() || seen.size() > 1);
    });
    QTest::keyClicks(m_edit, QStringLiteral("ab"));
    QTest::keyClick(m_edit, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(m_edit, Qt::Key_Left);
    EXPECT_EQ(seen, (QList<int> { 97, 98, 14 }));
    EXPECT_EQ(m_edit->text(), QStringLiteral("ab"));
}

TEST_F(KeyPreviewWindow, ZeroSwallowsTheKeyAndAnotherCodeReplacesIt)
{
    new KeyPreview(&m_window, [](std::int16_t& keyAscii) {
        if (keyAscii == 'x')
            keyAscii = 0;
        else if (keyAscii >= 'a' && keyAscii <= 'z')
            keyAscii = std::int16_t(keyAscii - 32);
    });
    QTest::keyClicks(m_edit, QStringLiteral("axb"));
    EXPECT_EQ(m_edit->text(), QStringLiteral("AB"));
}

TEST_F(KeyPreviewWindow, KeysOfAnotherWindowAreNotSeen)
{
    QWidget other;
    auto* otherEdit = new QLineEdit(&other);
    other.show();
    int seen = 0;
    new KeyPreview(&m_window, [&](std::int16_t&) { ++seen; });
    QApplication::setActiveWindow(&other);
    otherEdit->setFocus();
    QTest::keyClicks(otherEdit, QStringLiteral("q"));
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(otherEdit->text(), QStringLiteral("q"));
}

// The window's action for a key may move the focus, disable the window or show another
// window. The key still reaches the window's preview once, then the control it was typed
// into as Qt delivers to that control now: Enter, which a line edit leaves to its window,
// goes on to an enabled window once; a disabled control passes it on, a disabled window
// drops it.
struct ActionCase {
    const char* name;
    std::function<void(KeyPreviewWindow&)> act;
    bool controlTakesIt;
    bool windowTakesIt;
};

void PrintTo(const ActionCase& c, std::ostream* os)
{
    *os << c.name;
}

class KeyPreviewAction : public KeyPreviewWindow, public ::testing::WithParamInterface<ActionCase> { };

TEST_P(KeyPreviewAction, TheWindowSeesTheKeyOnce)
{
    const ActionCase& c = GetParam();
    QList<int> seen;
    new KeyPreview(&m_window, [&](std::int16_t& keyAscii) {
        seen.append(keyAscii);
        c.act(*this);
    });
    int editEnters = 0;
    int otherEnters = 0;
    QObject::connect(m_edit, &QLineEdit::returnPressed, [&editEnters] { ++editEnters; });
    QObject::connect(m_other, &QLineEdit::returnPressed, [&otherEnters] { ++otherEnters; });
    QTest::keyClick(m_edit, Qt::Key_Return);
    EXPECT_EQ(seen, QList<int> { 13 });
    EXPECT_EQ(editEnters, c.controlTakesIt ? 1 : 0);
    EXPECT_EQ(otherEnters, 0);
    EXPECT_EQ(m_window.keys, c.windowTakesIt ? QList<int> { Qt::Key_Return } : QList<int> {});
}

const ActionCase ActionCases[] = {
    { "DoesNothingElse", [](KeyPreviewWindow&) {}, true, true },
    { "DisablesTheWindow", [](KeyPreviewWindow& f) { f.m_window.setEnabled(false); }, false, false },
    { "MovesTheFocusToAnotherControl", [](KeyPreviewWindow& f) { f.m_other->setFocus(); }, true, true },
    { "TakesTheFocusFromTheControl", [](KeyPreviewWindow& f) { f.m_edit->clearFocus(); }, true, true },
    { "DisablesTheControl", [](KeyPreviewWindow& f) { f.m_edit->setEnabled(false); }, false, true },
    // As the first window that disables the boards does: one more application filter,
    // ahead of the preview.
    { "InstallsAnApplicationFilter",
        [](KeyPreviewWindow& f) {
            if (!f.m_window.findChild<QObject*>(QStringLiteral("filter"))) {
                auto* filter = new QObject(&f.m_window);
                filter->setObjectName(QStringLiteral("filter"));
                qApp->installEventFilter(filter);
            }
        },
        true, true },
};

INSTANTIATE_TEST_SUITE_P(Actions, KeyPreviewAction, ::testing::ValuesIn(ActionCases),
    [](const ::testing::TestParamInfo<ActionCase>& info) { return std::string(info.param.name); });

// Counts the times Qt counts a window active.
class ActivationCounter final : public QObject {
public:
    ActivationCounter(QWidget* window, int* count)
        : m_count(count)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate)
            ++*m_count;
        return false;
    }

private:
    int* m_count;
};

// A disabled window takes no keys: its handler never runs. A key that reaches it goes to
// the window its stand-in names, as if typed there (that window's own preview sees it
// first), or is dropped while the stand-in names none. The desktop's activation of the
// disabled window (a click on it) hands the keyboard on to the stand-in.
class DisabledWindowPreview : public KeyPreviewWindow {
public:
    void SetUp() override
    {
        KeyPreviewWindow::SetUp();
        m_coverEdit = new QLineEdit(&m_cover);
        m_cover.show();
        m_coverEdit->setFocus();
        m_preview = new KeyPreview(&m_window, [this](std::int16_t& keyAscii) { windowSaw.append(keyAscii); });
        new KeyPreview(&m_cover, [this](std::int16_t& keyAscii) { coverSaw.append(keyAscii); });
        m_window.setEnabled(false);
    }

    // A key typed into the disabled window, where the keyboard delivers it.
    void typeIntoTheWindow(Qt::Key key)
    {
        QWidget* focus = m_window.focusWidget();
        QTest::keyClick(focus ? focus : &m_window, key);
    }

    KeyCountingWindow m_cover;
    QLineEdit* m_coverEdit = nullptr;
    KeyPreview* m_preview = nullptr;
    QList<int> windowSaw;
    QList<int> coverSaw;
};

TEST_F(DisabledWindowPreview, GivesTheKeyToTheStandInAsIfTypedThere)
{
    m_preview->setStandIn([this] { return &m_cover; });
    typeIntoTheWindow(Qt::Key_Q);
    EXPECT_EQ(windowSaw, QList<int> {});
    EXPECT_EQ(coverSaw, QList<int> { 'q' });
    EXPECT_EQ(m_coverEdit->text(), QStringLiteral("q"));
    EXPECT_EQ(m_edit->text(), QString());
}

TEST_F(DisabledWindowPreview, DropsTheKeyWithoutAStandIn)
{
    for (bool named : { false, true }) {
        if (named)
            m_preview->setStandIn([] { return nullptr; });
        typeIntoTheWindow(Qt::Key_Q);
    }
    EXPECT_EQ(windowSaw, QList<int> {});
    EXPECT_EQ(coverSaw, QList<int> {});
    EXPECT_EQ(m_coverEdit->text(), QString());
    EXPECT_EQ(m_window.keys, QList<int> {});
}

TEST_F(DisabledWindowPreview, HandsTheKeyboardToTheStandInWhenTheDesktopActivatesIt)
{
    m_preview->setStandIn([this] { return &m_cover; });
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_cover.isActiveWindow(); }));
    int activations = 0;
    ActivationCounter counter(&m_window, &activations);

    m_window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&activations] { return activations == 1; }));
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_cover.isActiveWindow(); }));

    // Enabled, the window keeps the keyboard the desktop gives it.
    m_window.setEnabled(true);
    m_window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&activations] { return activations == 2; }));
    QTest::qWait(20);
    EXPECT_TRUE(m_window.isActiveWindow());
}
