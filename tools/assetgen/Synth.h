#pragma once
// A few voices for short show sounds, mixed into one mono track and written as
// 16-bit PCM WAV at 22,050 Hz. Everything is computed, so each effect is ours and
// sounds the same on every build.
#include <QByteArray>
#include <vector>

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Note {
    double start = 0; // seconds into the track
    double length = 0.2; // seconds, release included
    double freq = 440; // Hz at the start
    double freqEnd = 0; // Hz at the end for a glide; 0 keeps freq
    Wave wave = Wave::Sine;
    double amp = 0.5;
    double attack = 0.005; // seconds
    double release = 0.08; // seconds of fade at the end
    double vibratoHz = 0;
    double vibratoDepth = 0; // fraction of the frequency
    double decay = 0; // exponential fall per second (0 = held)
};

class Track {
public:
    static constexpr int SampleRate = 22050;

    explicit Track(double seconds);
    void add(const Note& note);
    // A bell-like note: the fundamental with a few inharmonic partials dying away.
    void bell(double start, double freq, double amp, double length = 0.6);
    double seconds() const { return double(m_samples.size()) / SampleRate; }
    // Scaled so the loudest sample sits at peak (0..1), then packed as a WAV file.
    QByteArray toWav(double peak = 0.8) const;

private:
    std::vector<double> m_samples;
    unsigned m_noise = 0x1234567u;
};
