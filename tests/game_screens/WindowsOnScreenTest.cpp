// The game's windows on an operator screen beside a projector screen: each opens inside
// the screen it belongs to, where it was placed when it fits, moved in just enough when
// it does not, and cut to the screen when it is larger. Run on a 1024 x 768 and on an
// 800 x 600 layout (one per process).
#include "tests/game_engine/ShowFixture.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "game/gamesets/frmEditor.h"
#include "game/hardware/frmPlayerScreen.h"
#include "game/presentation/frmBonus.h"
#include "game/presentation/frmFSBonus.h"
#include "game/presentation/frmSoundEffects.h"
#include "game/shell/Main.h"
#include "platform/core/Twips.h"
#include "platform/ui/ScreenPlacement.h"

namespace {

QWidget* loaded(const QString& name)
{
    return FormRegistry::instance().loaded(name);
}

class WindowsOnScreen : public ShowTest {
protected:
    static void SetUpTestSuite() { ScreenPlacement::keepEveryWindowOnScreen(); }

    void SetUp() override
    {
        if (QGuiApplication::screens().size() < 2)
            GTEST_SKIP() << "needs a screen layout with an operator and a projector screen";
        ShowTest::SetUp();
        RegisterGameForms();
        Module1.glngSecondaryLeft = Twips::fromPixels(projectorScreen()->geometry().x());
        Module1.glngSecondaryTop = Twips::fromPixels(projectorScreen()->geometry().y());
    }

    static QScreen* operatorScreen() { return QGuiApplication::screens().at(0); }
    static QScreen* projectorScreen() { return QGuiApplication::screens().at(1); }
    static QRect area(QScreen* screen) { return screen->availableGeometry(); }

    static ::testing::AssertionResult inside(const QWidget* window, QScreen* screen)
    {
        if (!window)
            return ::testing::AssertionFailure() << "not loaded";
        const QRect frame = window->frameGeometry();
        if (!window->isVisible() || !area(screen).contains(frame))
            return ::testing::AssertionFailure()
                << window->objectName().toStdString() << " at " << frame.x() << "," << frame.y() << " " << frame.width()
                << "x" << frame.height() << (window->isVisible() ? "" : " (hidden)") << " is not inside "
                << screen->name().toStdString();
        return ::testing::AssertionSuccess();
    }

    // The whole desktop as the two screens show it, for looking at.
    static void grabDesktop(const QString& name, const QList<QWidget*>& windows)
    {
        QRect desktop;
        for (QScreen* screen : QGuiApplication::screens())
            desktop |= screen->geometry();
        QImage image(desktop.size(), QImage::Format_RGB32);
        image.fill(Qt::darkGray);
        QPainter painter(&image);
        for (QWidget* window : windows) {
            if (!window || !window->isVisible())
                continue;
            const QRect frame = window->frameGeometry().translated(-desktop.topLeft());
            painter.fillRect(frame, Qt::lightGray);
            painter.drawPixmap(window->geometry().topLeft() - desktop.topLeft(), window->grab());
        }
        painter.setPen(QPen(Qt::red, 2));
        for (QScreen* screen : QGuiApplication::screens())
            painter.drawRect(screen->geometry().translated(-desktop.topLeft()).adjusted(1, 1, -1, -1));
        painter.end();
        const QString layout = QStringLiteral("%1x%2").arg(desktop.width() / 2).arg(desktop.height());
        image.save(QDir(QStringLiteral(QUADRIVO_BUILD_DIR)).filePath(name + QLatin1Char('-') + layout + ".png"));
    }
};

TEST_F(WindowsOnScreen, TheMainWindowAndTheProjectorBoardEachStayOnTheirScreen)
{
    frmMain& main = load();
    EXPECT_TRUE(inside(&main, operatorScreen()));
    frmFSMain* board = LoadedProjectorForm();
    ASSERT_TRUE(board);
    EXPECT_TRUE(inside(board, projectorScreen()));
    EXPECT_EQ(board->frameGeometry().topLeft(), projectorScreen()->geometry().topLeft());
}

// The editor has no place of its own: wherever it opens, a screen too low for it moves it
// up just enough, keeping its size and its left.
TEST_F(WindowsOnScreen, TheEditorBelowTheScreensFootMovesUpJustEnough)
{
    frmMain& main = load();
    main.btnStartGame_Click();
    auto* editor = dynamic_cast<frmEditor*>(loaded(QStringLiteral("frmEditor")));
    ASSERT_TRUE(editor);
    EXPECT_TRUE(inside(editor, operatorScreen()));
    const QSize size = editor->frameGeometry().size();
    const int left = std::min(198, area(operatorScreen()).right() + 1 - size.width());

    // Opened again where it runs 19 px (1024 x 768) or more below the screen's foot.
    editor->hide();
    editor->move(left, 295);
    editor->show();
    const QRect frame = editor->frameGeometry();
    EXPECT_EQ(frame.size(), size);
    EXPECT_EQ(frame.left(), left);
    EXPECT_EQ(frame.bottom(), area(operatorScreen()).bottom());
    EXPECT_TRUE(inside(editor, operatorScreen()));
    grabDesktop(QStringLiteral("screens-editor"), { &main, LoadedProjectorForm(), editor });
}

// "Edit Media" is wider than a 1024 screen: it is cut to the operator's screen instead of
// spilling onto the projector.
TEST_F(WindowsOnScreen, TheSoundEffectTableStaysOffTheProjector)
{
    frmMain& main = load();
    QRect seen;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* table = dynamic_cast<QDialog*>(loaded(frmSoundEffects::FormName));
        if (!table)
            return;
        shown = table->isVisible();
        seen = table->frameGeometry();
        EXPECT_TRUE(inside(table, operatorScreen()));
        grabDesktop(QStringLiteral("screens-sound-table"), { &main, LoadedProjectorForm(), table });
        table->reject();
    });
    main.btnSounds_Click();
    ASSERT_TRUE(shown);
    EXPECT_EQ(seen.width(), std::min(1096 + 4, area(operatorScreen()).width()));
}

// The windows the game shows over the boards, each through the step that shows it.
TEST_F(WindowsOnScreen, EveryWindowOverTheBoardsOpensOnItsScreen)
{
    frmMain& main = load();
    main.mnuHelpAbout_Click();
    EXPECT_TRUE(inside(loaded(QStringLiteral("frmHelpAbout")), operatorScreen()));
    FormRegistry::instance().unload(QStringLiteral("frmHelpAbout"));
    main.setEnabled(true);
    main.mnuFileOptions_Click();
    EXPECT_TRUE(inside(loaded(QStringLiteral("frmOptions")), operatorScreen()));
    FormRegistry::instance().unload(QStringLiteral("frmOptions"));
    main.setEnabled(true);

    main.mnuFileAddPlayerNames_Click();
    EXPECT_TRUE(inside(loaded(QStringLiteral("frmPlayerNames")), operatorScreen()));
    EXPECT_TRUE(inside(loaded(QStringLiteral("frmFSPlayerNames")), projectorScreen()));
    FormRegistry::instance().unload(QStringLiteral("frmPlayerNames"));
    FormRegistry::instance().unload(QStringLiteral("frmFSPlayerNames"));
    main.setEnabled(true);

    main.ShowBonus();
    QWidget* bonus = loaded(QStringLiteral("frmBonus"));
    QWidget* twin = loaded(QStringLiteral("frmFSBonus"));
    EXPECT_TRUE(inside(bonus, operatorScreen()));
    EXPECT_TRUE(inside(twin, projectorScreen()));
    grabDesktop(QStringLiteral("screens-bonus"), { &main, LoadedProjectorForm(), bonus, twin });
}

// The LCD player screens stand where the layout and the screen adjust put them, also
// partly above the screen they are on.
TEST_F(WindowsOnScreen, PlayerScreensStayWhereTheyArePut)
{
    frmPlayerScreen& screen = PlayerScreen(1);
    screen.setLeft(Twips::fromPixels(projectorScreen()->geometry().x()));
    screen.setTop(-3000);
    screen.show();
    EXPECT_EQ(screen.pos(), QPoint(projectorScreen()->geometry().x(), -200));
}

} // namespace
