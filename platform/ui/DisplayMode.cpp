/*
 * Reads the primary screen's mode through Qt and changes it by running xrandr as a child process.
 * Callers go through current(), which prefers an installed display over the built-in one. Both
 * switch functions check their argument and canSwitch(), then hand runXrandr() the name of the
 * primary screen's output; its exit code becomes their answer.
 */
#include "platform/ui/DisplayMode.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <cmath>

namespace {
// Not owned: whoever installs a display must install nullptr before destroying it.
DisplayMode* g_installedDisplayMode = nullptr;
// xrandr answers at once; a server that hangs must not hang the show.
constexpr int XrandrTimeoutMs = 5000;
} // namespace

DisplayMode& DisplayMode::current()
{
    static ScreenDisplayMode screen;
    return g_installedDisplayMode ? *g_installedDisplayMode : screen;
}

void DisplayMode::install(DisplayMode* display)
{
    g_installedDisplayMode = display;
}

DisplayMode::Mode ScreenDisplayMode::primaryMode()
{
    Mode mode;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return mode;
    // QScreen gives its size in device-independent pixels, so the ratio turns it back into
    // physical ones: 1280x720 at 1.5 becomes 1920x1080.
    const qreal ratio = screen->devicePixelRatio();
    mode.width = int(std::lround(screen->size().width() * ratio));
    mode.height = int(std::lround(screen->size().height() * ratio));
    mode.refresh = int(std::lround(screen->refreshRate()));
    return mode;
}

QString ScreenDisplayMode::xrandrProgram()
{
    for (const char* path : { "/usr/bin/xrandr", "/bin/xrandr", "/usr/local/bin/xrandr" }) {
        const QFileInfo info(QString::fromLatin1(path));
        if (info.isFile() && info.isExecutable())
            return info.absoluteFilePath();
    }
    return {};
}

bool ScreenDisplayMode::canSwitch()
{
    return QGuiApplication::platformName() == QLatin1String("xcb") && QGuiApplication::primaryScreen()
        && !xrandrProgram().isEmpty();
}

bool ScreenDisplayMode::runXrandr(const QStringList& arguments)
{
    if (!canSwitch())
        return false;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(xrandrProgram(), arguments);
    // The wait also fails when the program could not start. After a timeout the killed process
    // gets up to one second to end before its QProcess is destroyed.
    if (!process.waitForFinished(XrandrTimeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool ScreenDisplayMode::switchSize(int width, int height)
{
    if (width <= 0 || height <= 0 || !canSwitch())
        return false;
    const QString output = QGuiApplication::primaryScreen()->name();
    return runXrandr({ QStringLiteral("--output"), output, QStringLiteral("--mode"),
        QStringLiteral("%1x%2").arg(width).arg(height) });
}

bool ScreenDisplayMode::switchRefresh(int refresh)
{
    if (refresh <= 0 || !canSwitch())
        return false;
    const QString output = QGuiApplication::primaryScreen()->name();
    return runXrandr({ QStringLiteral("--output"), output, QStringLiteral("--rate"), QString::number(refresh) });
}
