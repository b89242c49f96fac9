/*
 * Mixes notes into one mono buffer of doubles and packs the result as a WAV file. Each note is
 * added onto what the buffer already holds, bells being built from several such notes, and scaling
 * waits until the whole mix is known. Amplitudes therefore matter only relative to the other notes
 * of the same track. The noise state lives in the track, so a second noise note carries on the
 * sequence instead of repeating it.
 */
#include "tools/assetgen/Synth.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace {
constexpr double Pi = 3.14159265358979323846;

double waveAt(Wave wave, double phase, unsigned& noise)
{
    const double frac = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine:
        return std::sin(2 * Pi * frac);
    case Wave::Square:
        return frac < 0.5 ? 0.7 : -0.7;
    case Wave::Triangle:
        return frac < 0.5 ? 4 * frac - 1 : 3 - 4 * frac;
    case Wave::Saw:
        return 2 * frac - 1;
    case Wave::Noise:
        // Unsigned arithmetic wraps, which this generator relies on. The low eight bits are
        // dropped because they repeat soonest.
        noise = noise * 1103515245u + 12345u;
        return double((noise >> 8) & 0xFFFF) / 32768.0 - 1.0;
    }
    return 0;
}

void append16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void append32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}
} // namespace

Track::Track(double seconds)
    : m_samples(size_t(std::max(0.0, seconds) * SampleRate), 0.0)
{
}

void Track::add(const Note& n)
{
    const long first = long(n.start * SampleRate);
    const long count = long(n.length * SampleRate);
    const double endFreq = n.freqEnd > 0 ? n.freqEnd : n.freq;
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        const long at = first + i;
        // Parts of a note outside the track are cut off; the buffer never grows.
        if (at < 0 || at >= long(m_samples.size()))
            continue;
        const double t = double(i) / SampleRate;
        // Reaches exactly 1 on the last sample, so a glide ends on endFreq: 300 to 1200 Hz passes
        // 600 halfway. The ratio below needs a freq other than zero.
        const double progress = count > 1 ? double(i) / double(count - 1) : 0;
        // Exponential glide sounds even across octaves.
        double freq = n.freq * std::pow(endFreq / n.freq, progress);
        if (n.vibratoHz > 0)
            freq *= 1 + n.vibratoDepth * std::sin(2 * Pi * n.vibratoHz * t);
        // Summing the phase step by step keeps the wave continuous while glide or vibrato changes
        // the pitch.
        phase += freq / SampleRate;
        double env = 1;
        if (n.attack > 0 && t < n.attack)
            env = t / n.attack;
        const double left = n.length - t;
        if (n.release > 0 && left < n.release)
            env *= std::max(0.0, left / n.release);
        if (n.decay > 0)
            env *= std::exp(-n.decay * t);
        m_samples[size_t(at)] += n.amp * env * waveAt(n.wave, phase, m_noise);
    }
}

void Track::bell(double start, double freq, double amp, double length)
{
    static const double partials[][2] = { { 1.0, 1.0 }, { 2.0, 0.45 }, { 2.76, 0.25 }, { 5.4, 0.1 } };
    for (const auto& p : partials) {
        Note n;
        n.start = start;
        n.length = length;
        n.freq = freq * p[0];
        n.amp = amp * p[1];
        n.attack = 0.002;
        n.release = 0.05;
        // Higher partials fade faster: 4 per second for the fundamental, 21.6 for the 5.4 partial.
        n.decay = 4.0 * p[0];
        add(n);
    }
}

QByteArray Track::toWav(double peak) const
{
    double loudest = 0;
    for (double s : m_samples)
        loudest = std::max(loudest, std::abs(s));
    // A silent track gets scale 0 instead of a division by zero.
    const double scale = loudest > 0 ? peak / loudest : 0;

    const quint32 dataBytes = quint32(m_samples.size() * 2);
    QByteArray out;
    out.reserve(int(44 + dataBytes));
    out.append("RIFF", 4);
    // The RIFF size counts what follows it: 4 for WAVE, 24 for the format chunk, 8 for the data
    // header, then the samples.
    append32(out, 36 + dataBytes);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    append32(out, 16);
    append16(out, 1); // PCM
    append16(out, 1); // mono
    append32(out, SampleRate);
    append32(out, SampleRate * 2);
    append16(out, 2);
    append16(out, 16);
    out.append("data", 4);
    append32(out, dataBytes);
    for (double s : m_samples) {
        const double v = std::clamp(s * scale, -1.0, 1.0);
        append16(out, quint16(qint16(std::lround(v * 32767))));
    }
    return out;
}
