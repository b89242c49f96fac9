#pragma once
// The game's options in the per-user settings store: application "Quadrivo", section
// "Settings", one text per key, key names compared without regard to letter case.
//
// keys() is the one table of every key: the module value it feeds, its type, its
// default and the check applied after reading. The main window's load reads the keys
// one by one in its own order (it selects controls in between); the exit saves them.
//
// Reading never fails: a missing key gives its default; a stored text that does not
// convert leaves the module value as it was (or takes the default, for the keys the
// table marks so), and the check then applies. Numbers are read with "." as the
// decimal point whatever the machine's locale.
#include <QList>
#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <optional>
#include <variant>

#include "game/shell/ModuleState.h"
#include "platform/core/StoreLock.h"

namespace SettingsStore {

inline const QString AppTitle = QStringLiteral("Quadrivo");
inline const QString Section = QStringLiteral("Settings");

enum class Kind {
    Integer, // decimal text of a 16-bit integer
    Boolean, // "True"/"False" written; any letter case or a number read
    Colour, // decimal text of a Windows colour value, held as a double
    String, // the text unchanged
    ListIndex, // "Scoring", "Bonus": the index of a drop-down list, not a module value
};

// What a value read must satisfy; a value that fails becomes `replacement`.
struct Check {
    enum class Rule { None, Range, OneOf, NotBlank, NotZero };
    Rule rule = Rule::None;
    int low = 0;
    int high = 0;
    QList<int> allowed;
    QString replacement; // in the stored text form
};

// A stored text that does not convert: the Part of the load that reads the key either
// leaves the value as it was (then checks it) or takes the default.
enum class BadText { KeepValue, TakeDefault };

using IntegerSlot = std::int16_t& (*)(ModuleState&, int);
using BooleanSlot = bool& (*)(ModuleState&, int);
using ColourSlot = double& (*)(ModuleState&, int);
using StringSlot = QString& (*)(ModuleState&, int);
using Slot = std::variant<std::monostate, IntegerSlot, BooleanSlot, ColourSlot, StringSlot>;

struct Key {
    QString name; // as read
    QString savedName; // as written at exit ("BackGroundMusic" for "BackgroundMusic")
    Kind kind = Kind::Integer;
    std::optional<QString> defaultText; // nothing: read with no default
    Check check;
    BadText onBadText = BadText::KeepValue;
    QString member; // "gintRouting(7)", for messages and tests
    Slot slot;
    int index = 0; // element of the member's table
    bool readAtLoad = true;
    bool savedAtExit = true;
};

// Every key, in the order the main window's load reads them; the keys the load does not
// read ("SerialComm", "FullScreenGameBoard", "Brumwick150") come last.
const QList<Key>& keys();
// The key of that name in any letter case; nullptr when there is none.
const Key* findKey(const QString& name);
// The names the exit saves after the routing keys and the interface file, in its order.
const QStringList& exitOrder();

// Reads one key into the module state with its default and check. False when the key is
// unknown, is a list index, or its stored text did not convert.
bool loadKey(const QString& name, ModuleState& state = Module1);
// Every key the load reads, in its order (list indexes are left to readListIndex).
void loadAll(ModuleState& state = Module1);

// "Scoring" or "Bonus": the list index 0..10 to select; a text that is not a number, or
// one outside the list, gives the default 5.
std::int16_t readListIndex(const QString& name);
// Written at once when the operator picks another entry.
bool saveListIndex(const QString& name, int index);

// The stored text form of a key's module value.
QString textOf(const Key& key, const ModuleState& state = Module1);
// Writes one key now ("ShowBaseHeader", "SerialComm").
bool saveKey(const QString& name, const ModuleState& state = Module1);
// "Routing1".."Routing20", as the exit saves them first. wait bounds the wait for the
// store's lock.
bool saveRouting(const ModuleState& state = Module1, std::chrono::milliseconds wait = StoreLock::DefaultWait);
// The rest of the exit's keys, in its order; an LCD resolution outside 1..3 becomes 1
// (in the module state too) before it is saved.
bool saveAtExit(ModuleState& state = Module1, std::chrono::milliseconds wait = StoreLock::DefaultWait);

// The raw stored text of a key, or nothing when missing (diagnostics and tests).
std::optional<QString> storedText(const QString& name);

} // namespace SettingsStore
