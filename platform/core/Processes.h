#pragma once
// Other programs of this user: whether one runs, ending one by name, and starting one.
//
// A process's name is its program file's name (as the kernel names the executable, the
// first argument, or the short command name when it is not cut short). Names compare
// trimmed, without regard to letter case, and with or without a trailing ".exe", so
// "TAPPENLY.EXE " finds the program file "Tappenly". Only processes of this user are
// seen or ended, and this process is never ended.
//
// Programs start detached, from an absolute path with an argument list: no shell, no
// search of PATH, so no text can change what runs.
#include <QString>
#include <QStringList>

namespace Processes {

// Program names of this user's running processes, one per process, in /proc order.
QStringList names();
// How many of this user's processes have that name.
int count(const QString& name);
bool isRunning(const QString& name);

// Asks every process of this user with that name to end (SIGTERM), then kills those
// still there after waitMs (SIGKILL) and waits a little more. Returns how many ended.
int endByName(const QString& name, int waitMs = 2000);

// Asks every process of this user whose program name is exactly name or name + ".exe"
// (letter case counts) to end (SIGTERM) and returns at once with how many were asked.
// Those still there after graceMs are killed (SIGKILL) from the caller's event loop, so
// nothing waits for them.
int endByExactNameLater(const QString& name, int graceMs = 2000);

// Starts the program detached; false (with errorText) for a relative path, a file that is
// not an executable program, or a failed start.
bool start(const QString& absolutePath, const QStringList& arguments, const QString& workingDirectory = {},
    QString* errorText = nullptr);

// What callers start programs through, so that their tests can record the starts instead.
class Launcher {
public:
    virtual ~Launcher() = default;
    // True when the program started. An empty working directory keeps the caller's.
    virtual bool start(const QString& absolutePath, const QStringList& arguments, const QString& workingDirectory) = 0;
};

// Starts real programs through Processes::start.
class SystemLauncher final : public Launcher {
public:
    bool start(const QString& absolutePath, const QStringList& arguments, const QString& workingDirectory) override;
    QString lastError() const { return m_lastError; }

private:
    QString m_lastError;
};

} // namespace Processes
