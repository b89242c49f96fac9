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

#ifdef QUADRIVO_TEST_DATA_DIR
// A file of this test binary's data folder; one that cannot be read fails the test.
inline QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(QUADRIVO_TEST_DATA_DIR "/") + QString::fromLatin1(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}
#endif
