#pragma once
// Tappenly's side of the registry routines the game uses (GetRegistryValue and
// SetRegistryValue of the game shell), with the same results, over the key store
// directly: the game shell's library brings the whole game with it.
#include <QString>

#include "platform/core/KeyStore.h"

namespace Tappenly {

// Text (cut at its first NUL) or 32-bit number; the empty text when the key or the
// value is missing. A trailing "\" on the key path names the same key.
KeyStore::Value GetRegistryValue(KeyStore::Root root, const QString& key, const QString& valueName);

// A text that reads as a number (blanks around it allowed, "." as decimal point) goes in
// as a 32-bit number rounded half to even; any other text as the trimmed text. The key
// is made when missing. False when nothing could be written.
bool SetRegistryValue(KeyStore::Root root, const QString& key, const QString& valueName, const QString& value);

} // namespace Tappenly
