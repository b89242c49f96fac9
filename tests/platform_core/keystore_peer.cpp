// A second process for the key-store tests: it writes through KeyStore into the store
// folder named by QUADRIVO_STORE_DIR, the way Tappenly or Cellwick would beside the game.
//   keystore_peer number <keyPath> <name> <value>
//   keystore_peer text <keyPath> <name> <value>
//   keystore_peer many <keyPath> <prefix> <count>     writes <prefix>0..<prefix>count-1
//   keystore_peer count <keyPath> <name> <count>      writes 1..count to the one value <name>
#include "platform/core/KeyStore.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return 2;
    const QString& mode = args.at(1);
    const QString& keyPath = args.at(2);
    const QString& name = args.at(3);
    const QString& value = args.at(4);
    if (mode == QLatin1String("number"))
        return KeyStore::writeNumber(KeyStore::Root::CurrentUser, keyPath, name, value.toInt()) ? 0 : 1;
    if (mode == QLatin1String("text"))
        return KeyStore::writeText(KeyStore::Root::CurrentUser, keyPath, name, value) ? 0 : 1;
    if (mode == QLatin1String("many")) {
        for (int i = 0; i < value.toInt(); ++i) {
            if (!KeyStore::writeNumber(KeyStore::Root::CurrentUser, keyPath, name + QString::number(i), i))
                return 1;
        }
        return 0;
    }
    if (mode == QLatin1String("count")) {
        for (int i = 1; i <= value.toInt(); ++i) {
            if (!KeyStore::writeNumber(KeyStore::Root::CurrentUser, keyPath, name, i))
                return 1;
        }
        return 0;
    }
    return 2;
}
