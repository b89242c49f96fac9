// Quadrivo: the live trivia game show. The program starts in Main and lives in its event
// loop until the exit sequence ends it.
#include <QApplication>

#include "game/shell/Main.h"
#include "platform/ui/ScreenPlacement.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quadrivo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quadrivo"));
    ScreenPlacement::keepEveryWindowOnScreen();
    Main();
    return QApplication::exec();
}
