/*
 * Compares the real display object with Qt's primary screen, checks that it refuses to switch
 * outside the xcb platform, and checks that a fake replaces DisplayMode::current() for as long as
 * it exists.
 */
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include "platform/ui/DisplayMode.h"
#include "tests/common/ScriptedUi.h"

TEST(DisplayMode, TheRealDisplayReadsThePrimaryScreen)
{
    ScreenDisplayMode real;
    const DisplayMode::Mode mode = real.primaryMode();
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(mode.width, screen->size().width());
    EXPECT_EQ(mode.height, screen->size().height());
}

TEST(DisplayMode, WithoutX11NothingSwitches)
{
    // On xcb the calls below could really change the resolution of the machine running the tests.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        GTEST_SKIP() << "runs on a real X server";
    ScreenDisplayMode real;
    EXPECT_FALSE(real.canSwitch());
    EXPECT_FALSE(real.switchSize(1024, 768));
    EXPECT_FALSE(real.switchRefresh(60));
}

TEST(DisplayMode, AFakeDisplayStandsInWhileItLives)
{
    {
        FakeDisplay fake({ 800, 600, 75 });
        EXPECT_EQ(DisplayMode::current().primaryMode().width, 800);
        EXPECT_TRUE(DisplayMode::current().switchSize(1024, 768));
        EXPECT_EQ(fake.switches(), QStringList { QStringLiteral("size 1024x768") });
    }
    // The inner block has destroyed the fake by now, so the real display must be current again.
    EXPECT_NE(dynamic_cast<ScreenDisplayMode*>(&DisplayMode::current()), nullptr);
}
