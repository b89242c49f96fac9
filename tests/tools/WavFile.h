#pragma once
// Reads the header of a RIFF/WAVE file well enough to check what the generator wrote.
#include <QByteArray>
#include <QString>

struct WavInfo {
    bool valid = false;
    QString problem;
    int format = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    qint64 dataBytes = 0;
    int peak = 0; // largest absolute 16-bit sample
    double seconds() const
    {
        return sampleRate && channels && bitsPerSample ? double(dataBytes) / (sampleRate * channels * bitsPerSample / 8)
                                                       : 0;
    }
};

WavInfo readWav(const QByteArray& bytes);
