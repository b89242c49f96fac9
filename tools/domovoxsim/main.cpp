// domovoxsim: stands in for the home-automation radio receiver. Each line on standard
// input ("a1 on", "L2 off") is one radio command heard, sent to every running Tappenly
// of this user. Standard output tells when the receiver listens, when a program
// connects and where each command went. It ends at the end of its input.
#include <QCoreApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>

#include "tools/domovoxsim/ReceiverInput.h"
#include "tools/domovoxsim/ReceiverServer.h"

namespace {

void say(const QString& line)
{
    std::printf("%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() > 1) {
        std::fprintf(stderr, "usage: domovoxsim < commands   (one \"<address> <command>\" per line)\n");
        return 2;
    }

    ReceiverServer server;
    QString reason;
    if (!server.listen(&reason)) {
        std::fprintf(stderr, "domovoxsim: %s\n", qPrintable(reason));
        return 1;
    }
    QObject::connect(&server, &ReceiverServer::clientConnected, [] { say(QStringLiteral("client connected")); });

    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[4096];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof(buffer));
        const bool ended = got <= 0;
        if (ended)
            pending.append('\n'); // a last line without its line end still counts
        else
            pending.append(buffer, got);
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QString line = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            const std::optional<Tappenly::RadioEvent> event = ReceiverInput::parseLine(line);
            if (!event)
                continue;
            const int taken = server.send(*event);
            if (taken < 0)
                say(QStringLiteral("not sent: a field holds a tab or the line is too long"));
            else
                say(QStringLiteral("sent to %1").arg(taken));
        }
        if (ended) {
            input.setEnabled(false);
            app.quit();
        }
    });

    say(QStringLiteral("listening %1").arg(server.path()));
    return app.exec();
}
