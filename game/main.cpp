// Quadrivo: the live trivia game show. The program starts in Main and lives in its event
// loop until the exit sequence ends it.
#include <QApplication>

#include "game/shell/Main.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quadrivo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quadrivo"));
    Main();
    return QApplication::exec();
}
