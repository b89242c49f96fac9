#include "game/dialogs/VolumeSliders.h"

#include "game/presentation/MediaPlayer.h"
#include "game/presentation/Playback.h"
#include "game/shell/ModuleState.h"

#include <cmath>

namespace {
// Whole numbers as the dialog has always rounded them: halves to the even number.
int roundEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

MediaPlayer* playerOf(VolumeRow row)
{
    const MediaPlayerSet* set = Playback::players();
    if (!set)
        return nullptr;
    switch (row) {
    case VolumeRow::Events:
        return set->EventPlayer;
    case VolumeRow::KeyPresses:
        return set->KeyPressPlayer;
    case VolumeRow::AudioClips:
        return set->SoundClipPlayer;
    case VolumeRow::Background:
        return set->BackgroundPlayer;
    case VolumeRow::Animation:
        return set->CorrectIncorrectPlayer;
    }
    return nullptr;
}
} // namespace

std::int16_t SliderVolumeFromPercent(int percent)
{
    if (percent == 1)
        return -5000;
    return static_cast<std::int16_t>(percent * 50 - 5000);
}

std::int16_t& VolumeGlobal(VolumeRow row)
{
    switch (row) {
    case VolumeRow::Events:
        return Module1.gintEventPlayerVolume;
    case VolumeRow::KeyPresses:
        return Module1.gintKeyPressPlayerVolume;
    case VolumeRow::AudioClips:
        return Module1.gintSoundClipPlayerVolume;
    case VolumeRow::Background:
        return Module1.gintBackgroundPlayerVolume;
    case VolumeRow::Animation:
        break;
    }
    return Module1.gintCorrectIncorrectVolume;
}

void ApplySliderPercent(VolumeRow row, int percent)
{
    if (MediaPlayer* player = playerOf(row))
        player->setVolume(SliderVolumeFromPercent(percent));
    VolumeGlobal(row) = static_cast<std::int16_t>(percent);
}

void VolumeSliderModel::setUp(int percent)
{
    m_frameLeft = m_knobWidth;
    m_frameWidth = m_trackWidth - 2 * m_knobWidth;
    m_offset = roundEven(m_trackLeft + m_frameLeft);
    m_mirrorWidth = m_knobWidth;
    m_knobLeft = m_trackLeft;
    if (percent > 0)
        m_knobLeft = m_trackLeft + (m_trackWidth - m_knobWidth) / 100.0 * percent;
    m_mirrorLeft = m_knobLeft - m_offset;
}

void VolumeSliderModel::mouseDown(bool leftButton, double x)
{
    m_sampling = true;
    if (leftButton) {
        m_dragging = true;
        m_grab = roundEven(x);
    }
}

void VolumeSliderModel::mouseMove(double x)
{
    if (!m_dragging)
        return;
    m_knobLeft -= m_grab - x;
    m_mirrorLeft = m_knobLeft - m_offset;
}

void VolumeSliderModel::mouseUp()
{
    m_dragging = false;
    m_sampling = false;
}

int VolumeSliderModel::tick()
{
    // At an end the knob is set one twip inside, so the next press can move it again;
    // the mirror stays where the drag left it, which gives 0 % or 100 %.
    if (m_knobLeft <= m_trackLeft) {
        m_dragging = false;
        m_sampling = false;
        m_knobLeft = m_trackLeft + 1;
    }
    if (m_knobLeft >= rightEnd()) {
        m_knobLeft = rightEnd() - 1;
        m_sampling = false;
        m_dragging = false;
    }
    const int numerator = roundEven(m_mirrorLeft + m_mirrorWidth);
    const int denominator = roundEven(m_frameLeft + m_frameWidth);
    // To the nearest percent: the knob's place is rounded to a whole twip first, so
    // dropping the fraction would read a knob placed for 50 % as 49 %, and each showing
    // of the dialog would lower the volume again.
    int percent = denominator == 0 ? 0 : roundEven(double(numerator) / denominator * 100.0);
    if (percent < 0)
        percent = 0;
    if (percent > 100)
        percent = 100;
    return percent;
}
