// The volume sliders: the percentage sampled from the knob, the ends of the track, and
// the player volume and global each sample writes.
#include <gtest/gtest.h>

#include "game/dialogs/VolumeSliderControl.h"
#include "game/dialogs/VolumeSliders.h"
#include "game/presentation/MediaPlayerRecording.h"
#include "game/presentation/Playback.h"
#include "game/shell/FormControls.h"
#include "game/shell/ModuleState.h"
#include "platform/ui/VbTimer.h"

TEST(SliderVolume, OnePercentIsAsQuietAsNone)
{
    const std::pair<int, int> cases[]
        = { { 0, -5000 }, { 1, -5000 }, { 2, -4900 }, { 50, -2500 }, { 75, -1250 }, { 100, 0 } };
    for (const auto& [percent, volume] : cases)
        EXPECT_EQ(SliderVolumeFromPercent(percent), volume) << percent;
}

// Placing the knob for a percentage and sampling it again gives that percentage back,
// whether the left button presses the knob without moving it or the right button
// re-applies it; with the track at the dialog's place and at an odd one.
TEST(VolumeSliderModel, APressWithoutADragGivesBackEveryPercentage)
{
    const double trackLefts[] = { 0, 1237.5 };
    for (const double trackLeft : trackLefts) {
        for (int percent = 0; percent <= 100; ++percent) {
            for (const bool left : { true, false }) {
                VolumeSliderModel slider(trackLeft, 2415, 270);
                slider.setUp(percent);
                EXPECT_DOUBLE_EQ(slider.knobLeft(), trackLeft + 2145.0 / 100 * percent) << percent;
                slider.mouseDown(left, 135);
                EXPECT_EQ(slider.tick(), percent) << "track at " << trackLeft << (left ? ", left" : ", right");
            }
        }
    }
}

TEST(VolumeSliderModel, DragMovesTheKnobWithThePointerAndTicksSampleIt)
{
    VolumeSliderModel slider(0, 2415, 270);
    slider.setUp(50);
    slider.mouseDown(true, 135); // grabbed in the middle of the knob
    EXPECT_TRUE(slider.dragging());
    slider.mouseMove(135 + 429); // a fifth of the usable length to the right
    EXPECT_DOUBLE_EQ(slider.knobLeft(), 1072.5 + 429);
    EXPECT_EQ(slider.tick(), 70);
    EXPECT_TRUE(slider.sampling());
    slider.mouseUp();
    EXPECT_FALSE(slider.dragging());
    EXPECT_FALSE(slider.sampling());
}

TEST(VolumeSliderModel, PastEitherEndGivesTheEndValueWithTheKnobOneTwipInside)
{
    VolumeSliderModel right(0, 2415, 270);
    right.setUp(90);
    right.mouseDown(true, 100);
    right.mouseMove(100 + 900);
    EXPECT_EQ(right.tick(), 100);
    EXPECT_DOUBLE_EQ(right.knobLeft(), 2144);
    EXPECT_FALSE(right.dragging());
    EXPECT_FALSE(right.sampling());

    VolumeSliderModel left(0, 2415, 270);
    left.setUp(10);
    left.mouseDown(true, 100);
    left.mouseMove(100 - 900);
    EXPECT_EQ(left.tick(), 0);
    EXPECT_DOUBLE_EQ(left.knobLeft(), 1);
    EXPECT_FALSE(left.sampling());
}

TEST(VolumeSliderModel, MovesWithoutTheLeftButtonDoNothing)
{
    VolumeSliderModel slider(0, 2415, 270);
    slider.setUp(40);
    slider.mouseDown(false, 100); // right button: samples, never drags
    slider.mouseMove(600);
    EXPECT_DOUBLE_EQ(slider.knobLeft(), 858);
    EXPECT_TRUE(slider.sampling());
    EXPECT_EQ(slider.tick(), 40);
}

class VolumeSliderControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetModuleState();
        m_set.EventPlayer = &m_event;
        m_set.CorrectIncorrectPlayer = &m_animation;
        Playback::usePlayers(&m_set);
    }
    void TearDown() override { Playback::usePlayers(nullptr); }

    QStringList m_log;
    RecordingMediaPlayer m_event { QStringLiteral("EventPlayer"), &m_log };
    RecordingMediaPlayer m_animation { QStringLiteral("CorrectIncorrectPlayer"), &m_log };
    MediaPlayerSet m_set;
};

TEST_F(VolumeSliderControlTest, EachTickWritesLabelPlayerAndGlobalOfItsOwnRowOnly)
{
    QWidget parent;
    auto* label = new Controls::LabelControl(&parent, QStringLiteral("lblEventVolume"));
    VolumeSliderControl slider(&parent, VolumeRow::Events, QStringLiteral("Event"), label, 0, 0);
    Module1.gintEventPlayerVolume = 75;
    Module1.gintCorrectIncorrectVolume = 75;
    m_animation.setVolume(-1250);
    slider.setUp();
    EXPECT_EQ(label->Caption(), QStringLiteral("75%"));

    slider.RealSlider_MouseDown(Qt::LeftButton, 100);
    EXPECT_TRUE(slider.timer()->Enabled());
    slider.RealSlider_MouseMove(100 - (1608.75 - 30)); // knob 30 twips in: 1 %
    // Moving alone changes nothing audible: only the tick applies.
    EXPECT_EQ(Module1.gintEventPlayerVolume, 75);
    slider.SlideTMR_Timer();
    EXPECT_EQ(label->Caption(), QStringLiteral("1%"));
    EXPECT_EQ(m_event.volume(), -5000);
    EXPECT_EQ(Module1.gintEventPlayerVolume, 1);
    EXPECT_EQ(Module1.gintCorrectIncorrectVolume, 75);
    EXPECT_EQ(m_animation.volume(), -1250);

    slider.RealSlider_MouseUp();
    EXPECT_FALSE(slider.timer()->Enabled());
}

TEST_F(VolumeSliderControlTest, AKnobSetUpAtAnEndStopsAtTheFirstTickUnlessMovedAway)
{
    QWidget parent;
    auto* label = new Controls::LabelControl(&parent, QStringLiteral("lblAnimationVolume"));
    VolumeSliderControl slider(&parent, VolumeRow::Animation, QStringLiteral("Animation"), label, 0, 0);
    Module1.gintCorrectIncorrectVolume = 100;
    slider.setUp();
    slider.RealSlider_MouseDown(Qt::LeftButton, 50);
    slider.SlideTMR_Timer();
    EXPECT_FALSE(slider.timer()->Enabled());
    EXPECT_FALSE(slider.model().dragging());
    EXPECT_EQ(Module1.gintCorrectIncorrectVolume, 100);
    EXPECT_EQ(m_animation.volume(), 0);
    // The knob now rests a twip inside; a new press can drag it down.
    slider.RealSlider_MouseDown(Qt::LeftButton, 50);
    slider.RealSlider_MouseMove(50 - 1070); // knob at 1074 of 2145
    slider.SlideTMR_Timer();
    EXPECT_EQ(Module1.gintCorrectIncorrectVolume, 50);
    EXPECT_EQ(m_animation.volume(), -2500);
}

// Each showing of the dialog places the knobs from the globals; clicking a knob, or
// holding the right button on it, leaves the volume where it was, however often.
TEST_F(VolumeSliderControlTest, ClickingTheKnobKeepsTheVolumeAcrossShowings)
{
    QWidget parent;
    auto* label = new Controls::LabelControl(&parent, QStringLiteral("lblEventVolume"));
    VolumeSliderControl slider(&parent, VolumeRow::Events, QStringLiteral("Event"), label, 0, 0);
    Module1.gintEventPlayerVolume = 50;
    for (int showing = 0; showing < 3; ++showing) {
        slider.setUp();
        slider.RealSlider_MouseDown(showing == 1 ? Qt::RightButton : Qt::LeftButton, 100);
        slider.SlideTMR_Timer();
        slider.SlideTMR_Timer();
        slider.RealSlider_MouseUp();
        EXPECT_EQ(Module1.gintEventPlayerVolume, 50) << "showing " << showing;
        EXPECT_EQ(m_event.volume(), -2500);
        EXPECT_EQ(label->Caption(), QStringLiteral("50%"));
    }
}
