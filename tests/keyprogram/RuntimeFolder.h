#pragma once
// Points XDG_RUNTIME_DIR, where the receiver's socket lives, at a private temporary
// folder for one test and back afterwards, so tests never meet a receiver of the session.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

class RuntimeFolder {
public:
    RuntimeFolder()
        : m_old(qgetenv("XDG_RUNTIME_DIR"))
        , m_hadOld(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
    {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.path()));
    }
    ~RuntimeFolder()
    {
        if (m_hadOld)
            qputenv("XDG_RUNTIME_DIR", m_old);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_old;
    bool m_hadOld;
};
