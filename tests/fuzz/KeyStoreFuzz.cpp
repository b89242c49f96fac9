// The settings store and registry files, as every process of the suite reads them; a write
// then re-reads the file under its lock and writes it back whole.
#include "platform/core/KeyStore.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString settings = FuzzSupport::storeFolder() + QStringLiteral("/Settings.keys");
    static const QString registry = FuzzSupport::storeFolder() + QStringLiteral("/CurrentUser.keys");
    FuzzSupport::placeFile(settings, data, size);
    FuzzSupport::placeFile(registry, data, size);
    KeyStore::getSetting(QStringLiteral("Quadrivo"), QStringLiteral("Settings"), QStringLiteral("GameType"));
    for (const QString& key : KeyStore::subkeyNames(KeyStore::Root::CurrentUser, QStringLiteral("Software"))) {
        const QString path = QStringLiteral("Software\\") + key;
        for (const QString& name : KeyStore::valueNames(KeyStore::Root::CurrentUser, path))
            KeyStore::read(KeyStore::Root::CurrentUser, path, name);
    }
    KeyStore::saveSetting(
        QStringLiteral("Quadrivo"), QStringLiteral("Settings"), QStringLiteral("Scoring"), QStringLiteral("5"));
    KeyStore::deleteKey(KeyStore::Root::CurrentUser, QStringLiteral("Software\\Pavoran7"));
    return 0;
}
