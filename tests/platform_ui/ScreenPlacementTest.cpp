// Keeping a window inside its screen: moved in just enough, cut where it is larger.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "platform/ui/ScreenPlacement.h"

namespace {

struct FitCase {
    const char* what;
    QRect frame;
    QRect area;
    QRect expected;
};

TEST(ScreenPlacement, FitInsideMovesInJustEnoughAndCutsWhatIsLarger)
{
    const QRect operator1024(0, 0, 1024, 768);
    const QRect operator800(0, 0, 800, 600);
    const QRect projector1024(1024, 0, 1024, 768);
    const FitCase cases[] = {
        { "fits: kept", { 198, 120, 628, 492 }, operator1024, { 198, 120, 628, 492 } },
        { "19 below the foot: up 19", { 198, 295, 628, 492 }, operator1024, { 198, 276, 628, 492 } },
        { "the same on 800 x 600", { 198, 295, 628, 492 }, operator800, { 172, 108, 628, 492 } },
        { "wider than the screen: cut", { 0, 34, 1096, 700 }, operator1024, { 0, 34, 1024, 700 } },
        { "wider and taller: the screen", { 0, 34, 1096, 700 }, operator800, { 0, 0, 800, 600 } },
        { "above and left: down and right", { -30, -12, 300, 200 }, operator800, { 0, 0, 300, 200 } },
        { "exactly the screen: kept", { 0, 0, 800, 600 }, operator800, { 0, 0, 800, 600 } },
        { "projector, past its right", { 1500, 100, 700, 400 }, projector1024, { 1348, 100, 700, 400 } },
        { "projector, onto the operator", { 1000, 0, 400, 300 }, projector1024, { 1024, 0, 400, 300 } },
    };
    for (const FitCase& c : cases)
        EXPECT_EQ(ScreenPlacement::fitInside(c.frame, c.area), c.expected) << c.what;
}

// Before its first show a window has no frame from the desktop yet: its outer frame starts
// where it was put and is the inner size grown by the frame of a window already shown, so
// the title bar and borders count in the fit. A frame the desktop reports stands as it is.
TEST(ScreenPlacement, TheFrameCountsInTheFitAlsoBeforeTheDesktopReportsIt)
{
    const QRect operator1024(0, 0, 1024, 768);
    const QMargins titleAndBorders(1, 20, 1, 1);
    struct Case {
        const char* what;
        QRect inner;
        QRect reported;
        QRect expectedFit;
    };
    const Case cases[] = {
        { "the editor, not yet framed: up by its 19 px over the foot", { 198, 295, 628, 471 }, { 198, 295, 628, 471 },
            { 198, 276, 630, 492 } },
        { "Edit Media, not yet framed: cut with its borders", { 0, 34, 1096, 700 }, { 0, 34, 1096, 700 },
            { 0, 34, 1024, 721 } },
        { "framed by the desktop: its own frame", { 200, 100, 300, 200 }, { 198, 70, 304, 232 },
            { 198, 70, 304, 232 } },
    };
    for (const Case& c : cases) {
        const QRect frame = ScreenPlacement::outerFrame(c.inner, c.reported, titleAndBorders);
        EXPECT_EQ(ScreenPlacement::fitInside(frame, operator1024), c.expectedFit) << c.what;
    }
}

TEST(ScreenPlacement, AFrameBelongsToTheScreenOfItsMiddleElseToTheOneHoldingMostOfIt)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    const QRect g = screen->geometry();
    EXPECT_EQ(ScreenPlacement::screenOf(QRect(g.topLeft() + QPoint(10, 10), QSize(50, 50))), screen);
    EXPECT_EQ(ScreenPlacement::screenOf(QRect(g.topLeft() - QPoint(40, 40), QSize(60, 60))), screen)
        << "its middle off the screen, a corner of it on";
    EXPECT_EQ(ScreenPlacement::screenOf(QRect(g.topRight() + QPoint(500, 0), QSize(100, 100))), nullptr)
        << "on no screen at all: left where it is";
}

} // namespace
