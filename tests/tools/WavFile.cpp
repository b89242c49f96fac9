/*
 * Walks the chunks of a RIFF/WAVE byte array, fills a WavInfo and stops at the first data chunk.
 * The fmt chunk must come earlier, since its sample width decides whether a peak is measured.
 * Every failure sets problem and leaves valid false, but fields already read keep their values.
 */
#include "tests/tools/WavFile.h"

#include <QtEndian>
#include <cstdlib>

WavInfo readWav(const QByteArray& bytes)
{
    WavInfo info;
    auto fail = [&info](const char* why) {
        info.problem = QString::fromLatin1(why);
        return info;
    };
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return fail("no RIFF/WAVE header");
    // The stored size leaves out the 8 bytes of the RIFF id and the size itself: a 1044-byte file
    // must say 1036.
    if (qFromLittleEndian<quint32>(bytes.constData() + 4) != quint32(bytes.size() - 8))
        return fail("RIFF size does not match the file");
    qsizetype at = 12;
    bool haveFormat = false;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const char* body = bytes.constData() + at + 8;
        if (at + 8 + qsizetype(size) > bytes.size())
            return fail("chunk runs past the end of the file");
        if (id == "fmt ") {
            if (size < 16)
                return fail("short fmt chunk");
            info.format = qFromLittleEndian<quint16>(body);
            info.channels = qFromLittleEndian<quint16>(body + 2);
            info.sampleRate = int(qFromLittleEndian<quint32>(body + 4));
            info.bitsPerSample = qFromLittleEndian<quint16>(body + 14);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return fail("data before fmt");
            info.dataBytes = size;
            // Other sample widths leave peak at 0. Widening to int before abs lets -32768 become
            // 32768 without overflow.
            if (info.bitsPerSample == 16)
                for (quint32 i = 0; i + 1 < size; i += 2)
                    info.peak = std::max(info.peak, std::abs(int(qFromLittleEndian<qint16>(body + i))));
            info.valid = true;
            return info;
        }
        // Chunks start on even offsets, so a body of 5 bytes advances by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return fail("no data chunk");
}
