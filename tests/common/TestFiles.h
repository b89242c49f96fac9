#pragma once
// Reading files back in tests.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

// The whole file, or nothing when it cannot be read.
inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes the file size bytes long with a hole: it reads as zero bytes and takes no room on
// the disk, so a test can offer a reader a huge file cheaply.
inline void growWithHole(const QString& path, qint64 size)
{
    QFile f(path);
    ASSERT_TRUE(f.resize(size)) << path.toStdString();
}

// The bytes this process has read from files and pipes so far, as the kernel counts them:
// a reader that stops where its format ends reads little of a huge file.
inline qint64 bytesReadSoFar()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

#ifdef QUADRIVO_TEST_DATA_DIR
// A file of this test binary's data folder; one that cannot be read fails the test.
inline QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(QUADRIVO_TEST_DATA_DIR "/") + QString::fromLatin1(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}
#endif
