#pragma once
// The five volume sliders of the options dialog: a knob dragged along a track, sampled
// every 100 ms while a mouse button is down, and the percentage applied at once to its
// label, its media player and its module global. The geometry is in twips.
//
// The percentage is worked out from a mirror of the knob in a frame inset by one knob
// width at each end, so the knob's left edge at the track's left reads 0 % and at
// track left + (track width - knob width) reads 100 %.
#include <QString>
#include <cstdint>

enum class VolumeRow { Events, KeyPresses, AudioClips, Background, Animation };
inline constexpr int VolumeRowCount = 5;

// The media player volume (hundredths of a decibel) for a slider percentage. 1 % plays
// as silent as 0 %: the slider has always set it so.
std::int16_t SliderVolumeFromPercent(int percent);

// The module global of a row (gintEventPlayerVolume ...).
std::int16_t& VolumeGlobal(VolumeRow row);
// Sets the row's media player volume and its global from a slider percentage.
void ApplySliderPercent(VolumeRow row, int percent);

class VolumeSliderModel {
public:
    explicit VolumeSliderModel(double trackLeft = 0, double trackWidth = 2415, double knobWidth = 270)
        : m_trackLeft(trackLeft)
        , m_trackWidth(trackWidth)
        , m_knobWidth(knobWidth)
    {
    }

    // Places the knob (and its mirror) for a percentage, as each fill of the dialog does.
    void setUp(int percent);
    // Any button starts the sampling; only the left one grabs the knob at x (knob twips).
    void mouseDown(bool leftButton, double x);
    // While grabbed the knob follows the pointer, without limit; x in knob twips.
    void mouseMove(double x);
    void mouseUp();
    // One sample: meets the track's ends, then returns the percentage 0..100.
    int tick();

    double knobLeft() const { return m_knobLeft; }
    double trackLeft() const { return m_trackLeft; }
    double rightEnd() const { return m_trackLeft + m_trackWidth - m_knobWidth; }
    bool dragging() const { return m_dragging; }
    bool sampling() const { return m_sampling; }

private:
    double m_trackLeft;
    double m_trackWidth;
    double m_knobWidth;
    double m_knobLeft = 0;
    double m_frameLeft = 0;
    double m_frameWidth = 0;
    double m_mirrorLeft = 0;
    double m_mirrorWidth = 0;
    int m_offset = 0;
    bool m_dragging = false;
    int m_grab = 0;
    bool m_sampling = false;
};
