// The writer the crash-consistency test kills: it saves one kind of file over and over,
// alternating its two versions, through the program's own save routine. It says "ready"
// once the first save is done, so that a kill lands among saves rather than in start-up.
//   atomic_save_peer <kind>      (settings, gameset, interface, sounds, headers, exported)
#include "tests/game_shell/AtomicSaves.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const AtomicSaveKind* kind = argc == 2 ? FindAtomicSaveKind(QString::fromLatin1(argv[1])) : nullptr;
    if (!kind)
        return 2;
    QElapsedTimer running;
    running.start();
    const pid_t parent = ::getppid();
    // Bounded, in case the test that should kill it is gone.
    for (int version = 1; running.elapsed() < 60000 && ::getppid() == parent; version = 1 - version) {
        if (!kind->save(version))
            return 1;
        static bool told = false;
        if (!told) {
            std::puts("ready");
            std::fflush(stdout);
            told = true;
        }
    }
    return 0;
}
