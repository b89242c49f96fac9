#pragma once
// The registry and the per-user settings store. One text file per root under the
// store folder (Paths::storeDir). Values are typed (text or 32-bit number); key paths
// and value names compare without regard to letter case and keep their first spelling.
// Every write locks (writers are served in the order they came), re-reads the file,
// changes it and renames atomically, so the game, Tappenly and Cellwick can share values;
// reads are cached by version, so polling is cheap.
// Files: CurrentUser.keys, LocalMachine.keys, ClassesRoot.keys, and Settings.keys for the
// settings store (key "<app>\<section>"); their text form is described in KeyTree.h.
// A write that cannot lock, read or replace its file within a few seconds returns false.
#include "platform/core/StoreLock.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <optional>

namespace KeyStore {

enum class Root { CurrentUser, LocalMachine, ClassesRoot };

struct Value {
    enum class Type { Text, Number };
    Type type = Type::Text;
    QString text;        // for Text
    std::int32_t number = 0; // for Number
    // The value as text (numbers in decimal), the way a caller shows it.
    QString toText() const;
};

// The value, or nothing when the key or the value does not exist.
std::optional<Value> read(Root root, const QString& keyPath, const QString& name);
bool writeText(Root root, const QString& keyPath, const QString& name, const QString& text);
bool writeNumber(Root root, const QString& keyPath, const QString& name, std::int32_t number);
bool keyExists(Root root, const QString& keyPath);
// Creates the key (and its parents) when missing.
bool createKey(Root root, const QString& keyPath);
bool deleteValue(Root root, const QString& keyPath, const QString& name);
// Deletes the key with its values and subkeys.
bool deleteKey(Root root, const QString& keyPath);
QStringList valueNames(Root root, const QString& keyPath);
QStringList subkeyNames(Root root, const QString& keyPath);

// The per-user settings store (application / section / key, one text each).
QString getSetting(const QString& app, const QString& section, const QString& key, const QString& fallback = {});
bool hasSetting(const QString& app, const QString& section, const QString& key);
bool saveSetting(const QString& app, const QString& section, const QString& key, const QString& value);
// Several keys in one locked write, in the order given; wait bounds the wait for the lock.
bool saveSettings(const QString& app, const QString& section, const QList<QPair<QString, QString>>& values,
    std::chrono::milliseconds wait = StoreLock::DefaultWait);
bool deleteSetting(const QString& app, const QString& section, const QString& key);

} // namespace KeyStore
