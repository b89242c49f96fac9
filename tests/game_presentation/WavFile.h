/*
 * Builds a 440 Hz sine in memory and writes it behind a PCM header, returning false if the file
 * cannot be opened.
 */
#pragma once
// A short tone written as a 16-bit mono PCM WAV file, for tests that need a real sound.
#include <QFile>
#include <QString>
#include <cmath>

inline bool writeToneWav(const QString& path, int milliseconds, int rate = 8000)
{
    // At 8000 samples a second, 250 ms gives 2000 samples, thus 4000 bytes.
    const int samples = rate * milliseconds / 1000;
    QByteArray data(samples * 2, '\0');
    for (int i = 0; i < samples; ++i) {
        const auto s = static_cast<qint16>(6000 * std::sin(2 * M_PI * 440.0 * i / rate));
        // WAV stores samples low byte first; splitting by hand keeps that order on any machine.
        data[2 * i] = static_cast<char>(s & 0xff);
        data[2 * i + 1] = static_cast<char>((s >> 8) & 0xff);
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const auto u32 = [&](quint32 v) {
        const char b[4] = { char(v), char(v >> 8), char(v >> 16), char(v >> 24) };
        f.write(b, 4);
    };
    const auto u16 = [&](quint16 v) {
        const char b[2] = { char(v), char(v >> 8) };
        f.write(b, 2);
    };
    f.write("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of header remain, plus the samples.
    u32(36 + data.size());
    f.write("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    f.write("data");
    u32(data.size());
    f.write(data);
    return true;
}
