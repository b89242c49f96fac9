// nimbrelsim: a stand-in for an LED sign on screen. The sign control starts it with
// "-class <name>" and sends it packets over a local socket named after the class; it
// shows the text, answers every packet, and exits on the close message.
//
// With "-record <file>" (or QUADRIVO_SIM_RECORD set) it appends one line per event to
// that file: "start <pid>", "<word> <hex bytes>" per packet, "close <word>", "exit".
#include "tools/nimbrelsim/SimulatorServer.h"
#include "tools/nimbrelsim/SimulatorWindow.h"

#include <QApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <unistd.h>

namespace {

QString g_recordFile;

void record(const QByteArray& line)
{
    if (g_recordFile.isEmpty())
        return;
    QFile file(g_recordFile);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(line + '\n');
}

QString argumentAfter(const QStringList& args, const QString& option)
{
    const qsizetype at = args.indexOf(option);
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : QString();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString className = argumentAfter(args, QStringLiteral("-class"));
    if (className.isEmpty()) {
        std::fprintf(stderr, "usage: nimbrelsim -class <name> [-record <file>]\n");
        return 2;
    }
    g_recordFile = argumentAfter(args, QStringLiteral("-record"));
    if (g_recordFile.isEmpty())
        g_recordFile = qEnvironmentVariable("QUADRIVO_SIM_RECORD");

    SimulatorServer server;
    QString reason;
    if (!server.listen(className, &reason)) {
        std::fprintf(stderr, "nimbrelsim: %s\n", qPrintable(reason));
        return 1;
    }
    record("start " + QByteArray::number(::getpid()));

    SimulatorWindow window(className);
    QObject::connect(
        &server, &SimulatorServer::packetReceived, &window, [&window](std::uint32_t word, const QByteArray& data) {
            record(QByteArray::number(word) + ' ' + data.toHex());
            window.showPacket(word, data);
        });
    QObject::connect(&server, &SimulatorServer::closeRequested, &app, [&app](std::uint32_t word) {
        record("close " + QByteArray::number(word));
        app.quit();
    });
    window.show();
    const int code = app.exec();
    record("exit");
    return code;
}
