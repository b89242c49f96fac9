#include "tools/assetgen/SoundEffects.h"

#include "tools/assetgen/AssetOutput.h"
#include "tools/assetgen/Synth.h"

namespace SoundEffects {
namespace {
// Equal-tempered pitches used below.
constexpr double G3 = 196.00, Fs3 = 185.00, F3 = 174.61, E3 = 164.81;
constexpr double G4 = 392.00, C5 = 523.25, E5 = 659.26, G5 = 783.99, C6 = 1046.50, E6 = 1318.51, A6 = 1760.00;

Note note(double start, double length, double freq, Wave wave, double amp)
{
    Note n;
    n.start = start;
    n.length = length;
    n.freq = freq;
    n.wave = wave;
    n.amp = amp;
    return n;
}
} // namespace

QByteArray ringIn()
{
    // Two bright, quick pips: the floor is taken.
    Track t(0.36);
    for (int i = 0; i < 2; ++i) {
        const double at = i * 0.14;
        const double f = i ? A6 : E6;
        t.add(note(at, 0.12, f, Wave::Triangle, 0.6));
        t.add(note(at, 0.12, f * 2, Wave::Sine, 0.2));
    }
    return t.toWav();
}

QByteArray correct()
{
    // A rising major arpeggio of bells.
    Track t(1.0);
    const double notes[] = { C5, E5, G5, C6 };
    for (int i = 0; i < 4; ++i)
        t.bell(i * 0.09, notes[i], 0.5, 1.0 - i * 0.09);
    return t.toWav();
}

QByteArray incorrect()
{
    // The classic low double buzzer, two detuned saws beating against each other.
    Track t(0.65);
    for (double f : { 110.0, 116.5 }) {
        Note n = note(0, 0.65, f, Wave::Saw, 0.4);
        n.release = 0.1;
        t.add(n);
    }
    return t.toWav();
}

QByteArray congratulations()
{
    // Fanfare: three short calls and a held note with vibrato, then a sparkle.
    Track t(1.3);
    const double calls[] = { G4, G4, G4 };
    for (int i = 0; i < 3; ++i) {
        t.add(note(i * 0.12, 0.1, calls[i], Wave::Square, 0.3));
        t.add(note(i * 0.12, 0.1, calls[i] * 2, Wave::Triangle, 0.2));
    }
    Note held = note(0.36, 0.8, C5, Wave::Square, 0.3);
    held.vibratoHz = 6;
    held.vibratoDepth = 0.012;
    held.release = 0.3;
    t.add(held);
    Note upper = held;
    upper.freq = E5;
    upper.wave = Wave::Triangle;
    upper.amp = 0.25;
    t.add(upper);
    t.bell(0.9, C6 * 2, 0.15, 0.4);
    return t.toWav();
}

QByteArray questionAppears()
{
    // An upward swoosh ending on a single chime.
    Track t(0.8);
    Note swoop = note(0, 0.38, 300, Wave::Sine, 0.5);
    swoop.freqEnd = 1200;
    swoop.attack = 0.05;
    t.add(swoop);
    Note air = note(0, 0.38, 1, Wave::Noise, 0.05);
    air.attack = 0.2;
    t.add(air);
    t.bell(0.34, G5 * 2, 0.4, 0.45);
    return t.toWav();
}

QByteArray claim()
{
    // A short wooden pop as the piece lands on the square.
    Track t(0.22);
    Note pop = note(0, 0.2, 650, Wave::Sine, 0.8);
    pop.freqEnd = 180;
    pop.decay = 14;
    pop.attack = 0.001;
    t.add(pop);
    Note click = note(0, 0.012, 1, Wave::Noise, 0.3);
    click.attack = 0.001;
    click.release = 0.008;
    t.add(click);
    return t.toWav();
}

QByteArray skip()
{
    // A falling two-step swoop: moving on.
    Track t(0.45);
    Note fall = note(0, 0.25, 880, Wave::Triangle, 0.5);
    fall.freqEnd = 440;
    t.add(fall);
    t.add(note(0.27, 0.16, 330, Wave::Triangle, 0.5));
    return t.toWav();
}

QByteArray correctAnimation()
{
    // A cheerful run up the chord and a ringing final chord.
    Track t(1.4);
    const double run[] = { C5, E5, G5, E5, G5, C6 };
    for (int i = 0; i < 6; ++i)
        t.add(note(i * 0.08, 0.09, run[i], Wave::Triangle, 0.45));
    for (double f : { C5, E5, G5, C6 })
        t.bell(0.5, f, 0.3, 0.9);
    return t.toWav();
}

QByteArray incorrectAnimation()
{
    // The sad trombone: three sliding steps down and a long wobbling last note.
    Track t(1.45);
    const double steps[] = { G3, Fs3, F3 };
    for (int i = 0; i < 3; ++i) {
        Note n = note(i * 0.26, 0.24, steps[i], Wave::Saw, 0.4);
        n.attack = 0.02;
        t.add(n);
    }
    Note last = note(0.78, 0.67, E3, Wave::Saw, 0.4);
    last.freqEnd = E3 * 0.94;
    last.vibratoHz = 7;
    last.vibratoDepth = 0.03;
    last.attack = 0.02;
    last.release = 0.25;
    t.add(last);
    return t.toWav();
}

void write(AssetOutput& out)
{
    const QString dir = QStringLiteral("Sound Effects/");
    out.saveBytes(dir + QStringLiteral("RingsIn.mp3"), ringIn());
    out.saveBytes(dir + QStringLiteral("Correct.mp3"), correct());
    out.saveBytes(dir + QStringLiteral("Incorrect.mp3"), incorrect());
    out.saveBytes(dir + QStringLiteral("DDouble.wav"), congratulations());
    out.saveBytes(dir + QStringLiteral("Question Appears.wav"), questionAppears());
    out.saveBytes(dir + QStringLiteral("Pawn.Wav"), claim());
    out.saveBytes(dir + QStringLiteral("Skip.Wav"), skip());
    out.saveBytes(dir + QStringLiteral("Correct4swf.mp3"), correctAnimation());
    out.saveBytes(dir + QStringLiteral("Incorrect4swf.mp3"), incorrectAnimation());
}

} // namespace SoundEffects
