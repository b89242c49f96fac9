#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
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

class KeyPreviewWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&m_window);
        m_edit = new QLineEdit(&m_window);
        layout->addWidget(m_edit);
        m_window.show();
        m_window.activateWindow();
        m_edit->setFocus();
        QApplication::setActiveWindow(&m_window);
    }
    QWidget m_window;
    QLineEdit* m_edit = nullptr;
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
