/*
 * Reads the two point settings afresh on each call and turns their text into a list index, falling
 * back to one default.
 */
#include "game/engine/ClaimSettings.h"

#include "platform/core/KeyStore.h"

namespace {
constexpr int DefaultIndex = 5;

int readIndex(const char* key)
{
    return ClaimListIndexFromText(KeyStore::getSetting(
        QStringLiteral("Quadrivo"), QStringLiteral("Settings"), QLatin1String(key), QString::number(DefaultIndex)));
}
} // namespace

int ClaimListIndexFromText(const QString& text)
{
    bool ok = false;
    const int index = text.trimmed().toInt(&ok);
    // " 7 " gives 7, while "11", "-1" and "abc" give 5.
    return ok && index >= 0 && index <= 10 ? index : DefaultIndex;
}

int ReadScoringSetting()
{
    return readIndex("Scoring");
}

int ReadBonusSetting()
{
    return readIndex("Bonus");
}
