#pragma once
// Fixture files of the game-set tests and small file helpers.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <csignal>
#include <ostream>
#include <sys/resource.h>

#include "tests/common/TestFiles.h"

// Failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace GameSetFixtures {

inline QString path(const QString& name)
{
    return QStringLiteral(QUADRIVO_TEST_DATA_DIR) + QLatin1Char('/') + name;
}

inline QByteArray bytes(const QString& name)
{
    return readAll(path(name));
}

inline bool writeBytes(const QString& file, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}

// A stand-in media file: the game only asks whether it is there.
inline bool touch(const QString& file)
{
    return writeBytes(file, QByteArrayLiteral("media"));
}

// While it lives, no file of this process can grow past a few bytes: a save fails
// half-way through writing, whatever rights the test runs with (CI runs as root).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes = 16)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved {};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace GameSetFixtures
