/*
 * Reads and writes single values of the key store, deciding on a write whether the text is kept as
 * a number or as text.
 */
#include "keyprogram/RegistryValues.h"

#include "platform/core/Numbers.h"

namespace Tappenly {

KeyStore::Value GetRegistryValue(KeyStore::Root root, const QString& key, const QString& valueName)
{
    std::optional<KeyStore::Value> value = KeyStore::read(root, key, valueName);
    // A caller cannot tell a missing value from a stored empty text.
    if (!value)
        return {};
    if (value->type == KeyStore::Value::Type::Text) {
        const qsizetype nul = value->text.indexOf(QChar(0));
        if (nul >= 0)
            value->text.truncate(nul);
    }
    return *value;
}

bool SetRegistryValue(KeyStore::Root root, const QString& key, const QString& valueName, const QString& value)
{
    // "2.5" is stored as the number 2, "3.5" as 4.
    if (const std::optional<double> number = Numbers::numericValue(value)) {
        if (const auto whole = Numbers::toLong(*number))
            return KeyStore::writeNumber(root, key, valueName, *whole);
    }
    // Text, and a number too large for 32 bits, go in as the trimmed text.
    return KeyStore::writeText(root, key, valueName, value.trimmed());
}

} // namespace Tappenly
