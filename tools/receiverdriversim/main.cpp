// receiverdriversim: a stand-in for the remote maker's receiver driver. It holds the
// receiver's channel setting, answers the applet on this user's local socket
// "ReceiverDriver", and raises button events typed on its standard input (see
// SimCommands.h). It ends on "quit" or when its standard input ends.
#include "tools/receiverdriversim/DriverServer.h"
#include "tools/receiverdriversim/ReceiverSettings.h"
#include "tools/receiverdriversim/SimCommands.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

namespace {

// Flushes after the line because stdout to a pipe is block-buffered, and a program reading it
// would otherwise wait for its answer.
void say(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// Pads to four digits, so 0x1F prints as 0x001F; a longer value is printed in full.
QString hex(std::uint32_t value)
{
    return QStringLiteral("0x") + QString::number(value, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("receiverdriversim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in for the wireless remote receiver's driver."));
    parser.addHelpOption();
    const QCommandLineOption settingsOption(QStringLiteral("settings"),
        QStringLiteral("Keep the receiver's channel setting in <file>."), QStringLiteral("file"));
    parser.addOption(settingsOption);
    parser.process(app);

    ReceiverSettings settings;
    QString reason;
    // Without the option load() is not called, no file is named, and the mask lives in memory
    // alone. A file that cannot be used ends the program before any socket is made.
    if (parser.isSet(settingsOption) && !settings.load(parser.value(settingsOption), &reason)) {
        std::fprintf(stderr, "receiverdriversim: %s\n", qPrintable(reason));
        return 1;
    }
    // The server keeps a reference to settings, so settings must be declared first and thereby
    // outlive it.
    DriverServer server(settings);
    if (!server.listen(&reason)) {
        std::fprintf(stderr, "receiverdriversim: %s\n", qPrintable(reason));
        return 1;
    }
    QObject::connect(
        &server, &DriverServer::settingsWritten, [](std::uint32_t mask) { say(QStringLiteral("mask ") + hex(mask)); });
    QObject::connect(
        &server, &DriverServer::advisedCountChanged, [](int count) { say(QStringLiteral("advised %1").arg(count)); });

    // Holds bytes read but not yet ended by a newline; the handler below refers to it, so it has
    // to live as long as the event loop.
    QByteArray input;
    // Watching standard input through the event loop lets typed commands and socket traffic share
    // one thread, with no locking between them.
    QSocketNotifier stdinReady(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&stdinReady, &QSocketNotifier::activated, [&] {
        char chunk[4096];
        const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
        // Covers both the end of input and a read error. The notifier is switched off because a
        // descriptor at its end stays readable and would go on firing. A last line without a
        // newline is not run.
        if (got <= 0) {
            stdinReady.setEnabled(false);
            app.quit();
            return;
        }
        input.append(chunk, qsizetype(got));
        // One read may bring several lines or part of one: "mask\nqu" runs mask and leaves "qu"
        // for the next read.
        for (qsizetype end = input.indexOf('\n'); end >= 0; end = input.indexOf('\n')) {
            const QString line = QString::fromUtf8(input.left(end));
            input.remove(0, end + 1);
            // An empty line gives Nothing, which matches no branch and prints nothing. After quit,
            // lines already in the buffer are still run, because app.quit() only ends the event
            // loop once this handler returns.
            const SimCommands::Command command = SimCommands::parse(line);
            if (const auto* raise = std::get_if<SimCommands::Raise>(&command))
                say(QStringLiteral("sent %1").arg(server.raise(raise->event)));
            else if (std::holds_alternative<SimCommands::ShowMask>(command))
                say(QStringLiteral("mask ") + hex(settings.channelMask()));
            else if (std::holds_alternative<SimCommands::Quit>(command))
                app.quit();
            else if (const auto* invalid = std::get_if<SimCommands::Invalid>(&command))
                say(QStringLiteral("error ") + invalid->reason);
        }
    });

    // Printed after listen() has succeeded, so a program that waits for this line can connect
    // straight away; its connection is taken up once exec() runs.
    say(QStringLiteral("ready ") + server.endpointPath());
    return app.exec();
}
