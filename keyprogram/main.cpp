// Tappenly: types the keys of the home-automation remotes into the game. The game starts
// it and ends it; it has no way of its own to end.
#include <QApplication>
#include <cstdio>

#include "keyprogram/DomovoxLink.h"
#include "keyprogram/XKeyInjector.h"
#include "keyprogram/frmMain.h"

int main(int argc, char* argv[])
{
    // Keys can only be typed through an X display; without one there is nothing to do,
    // and Qt would abort trying to reach it.
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        std::fprintf(stderr, "tappenly: no X display (DISPLAY is not set); keys cannot be typed\n");
        return 2;
    }
    QString reason;
    std::unique_ptr<Tappenly::XKeyInjector> injector = Tappenly::XKeyInjector::open(display, &reason);
    if (!injector) {
        std::fprintf(stderr, "tappenly: %s\n", qPrintable(reason));
        return 2;
    }

    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Tappenly"));
    app.setQuitOnLastWindowClosed(false);

    Tappenly::DomovoxLink Domovox1;
    Tappenly::frmMain form(Domovox1, *injector);
    Domovox1.start();
    return app.exec();
}
