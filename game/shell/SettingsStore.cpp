/*
 * Moves the game's options between text in the key store and the typed members of ModuleState,
 * driven by one table. An entry holds a setting's name, default text, check and slot, the last
 * being a function that returns a reference to the member. Loading converts the stored text into
 * the member and then applies the check; saving reads the member back through the same slot. The
 * exit save follows a separate list of names, which must all be in the table. List-index keys have
 * no member and use their own read and save functions.
 */
#include "game/shell/SettingsStore.h"

#include "platform/core/KeyStore.h"
#include "platform/core/Numbers.h"

#include <QtGlobal>

namespace SettingsStore {

namespace {

// ---- Slots: where a key's value lives in the module state

template <std::int16_t ModuleState::*M> std::int16_t& integerMember(ModuleState& m, int)
{
    // M is a template argument, so each member gets a plain function of its own that fits the slot
    // signature. The index is ignored here; only the array slots below use it.
    return m.*M;
}
template <bool ModuleState::*M> bool& booleanMember(ModuleState& m, int)
{
    return m.*M;
}
template <QString ModuleState::*M> QString& stringMember(ModuleState& m, int)
{
    return m.*M;
}

// The index goes into the array without a bounds check. The table passes 1 to 20, which lies
// inside the 22 slots.
std::int16_t& routingEntry(ModuleState& m, int r)
{
    return m.gintRouting[r];
}
double& screenBackColor(ModuleState& m, int i)
{
    return m.gudtScreenText[i].BackColor;
}
double& screenForeColor(ModuleState& m, int i)
{
    return m.gudtScreenText[i].ForeColor;
}
QString& screenFontName(ModuleState& m, int i)
{
    return m.gudtScreenText[i].FontName;
}
std::int16_t& screenFontSize(ModuleState& m, int i)
{
    return m.gudtScreenText[i].FontSize;
}
bool& screenFontBold(ModuleState& m, int i)
{
    return m.gudtScreenText[i].FontBold;
}
bool& screenFontItalic(ModuleState& m, int i)
{
    return m.gudtScreenText[i].FontItalic;
}

// ---- Checks

Check none()
{
    return {};
}
// Both ends are allowed. The replacement is kept as text because applyCheck puts it through store,
// just like a value that was read.
Check range(int low, int high, int replacement)
{
    return { Check::Rule::Range, low, high, {}, QString::number(replacement) };
}
// A value outside the list gives way to the replacement, not to its nearest neighbour:
// TimedResponse allows 0, 3, 5, 7 and 10, so a stored 4 becomes 0.
Check oneOf(QList<int> allowed, int replacement)
{
    return { Check::Rule::OneOf, 0, 0, std::move(allowed), QString::number(replacement) };
}
Check notBlank(const QString& replacement)
{
    return { Check::Rule::NotBlank, 0, 0, {}, replacement };
}
Check notZero(int replacement)
{
    return { Check::Rule::NotZero, 0, 0, {}, QString::number(replacement) };
}

// Builds an entry that is read and saved under the same name. Default and check replacement are
// separate: GameType becomes 5 when nothing is stored, but 1 when the stored number is outside 1
// to 5.
Key key(const QString& name, Kind kind, std::optional<QString> defaultText, Check check, const QString& member,
    Slot slot, int index = 0)
{
    Key k;
    k.name = name;
    k.savedName = name;
    k.kind = kind;
    k.defaultText = std::move(defaultText);
    k.check = std::move(check);
    k.member = member;
    k.slot = slot;
    k.index = index;
    return k;
}

// Matters when the text does not convert: loadKey then stores the default instead of leaving the
// member as it was. Like the two wrappers below, it takes and returns the key by value, so they
// can be nested.
Key takesDefault(Key k)
{
    k.onBadText = BadText::TakeDefault;
    return k;
}

// loadAll passes such a key over, but loadKey still reads it when asked for it by name.
Key notReadAtLoad(Key k)
{
    k.readAtLoad = false;
    return k;
}

// saveAtExit does not look at this flag; it writes what exitOrder lists, so the two have to be
// kept in step.
Key notSavedAtExit(Key k)
{
    k.savedAtExit = false;
    return k;
}

// Each routing falls back to its own number: Routing7 becomes 7 when it is not stored, does not
// convert or lies outside 1 to 20.
Key routing(int r)
{
    return takesDefault(key(QStringLiteral("Routing%1").arg(r), Kind::Integer, QString::number(r), range(1, 20, r),
        QStringLiteral("gintRouting(%1)").arg(r), IntegerSlot(&routingEntry), r));
}

// The slot is empty, so store and textOf have no member to work on. loadAll, loadKey and saveKey
// skip this kind, and readListIndex hands the value to its caller instead.
Key listIndex(const QString& name)
{
    return notSavedAtExit(takesDefault(key(
        name, Kind::ListIndex, QStringLiteral("5"), range(0, 10, 5), QStringLiteral("cbxScore"), std::monostate {})));
}

// Missing, unconvertible and out-of-range values all end at 75; a stored 130 is not cut down to
// 100.
Key volume(const QString& name, Slot slot)
{
    return takesDefault(
        key(name, Kind::Integer, QStringLiteral("75"), range(0, 100, 75), QStringLiteral("gint") + name, slot));
}

// Screens count from 1 in the key names and from 0 in the array, so n = 1 gives "Screen1BG" and
// gudtScreenText(0).
QList<Key> screenKeys(int n)
{
    const int i = n - 1;
    const QString s = QStringLiteral("Screen%1").arg(n);
    const QString m = QStringLiteral("gudtScreenText(%1).").arg(i);
    return {
        key(s + QStringLiteral("BG"), Kind::Colour, QStringLiteral("0"), none(), m + QStringLiteral("BackColor"),
            ColourSlot(&screenBackColor), i),
        key(s + QStringLiteral("FG"), Kind::Colour, QStringLiteral("16777215"), none(), m + QStringLiteral("ForeColor"),
            ColourSlot(&screenForeColor), i),
        key(s + QStringLiteral("Font"), Kind::String, QStringLiteral("Comic Sans MS"),
            notBlank(QStringLiteral("Comic Sans MS")), m + QStringLiteral("FontName"), StringSlot(&screenFontName), i),
        key(s + QStringLiteral("FontSize"), Kind::Integer, QStringLiteral("100"), notZero(100),
            m + QStringLiteral("FontSize"), IntegerSlot(&screenFontSize), i),
        key(s + QStringLiteral("FontBold"), Kind::Boolean, QStringLiteral("True"), none(),
            m + QStringLiteral("FontBold"), BooleanSlot(&screenFontBold), i),
        key(s + QStringLiteral("FontItalic"), Kind::Boolean, QStringLiteral("False"), none(),
            m + QStringLiteral("FontItalic"), BooleanSlot(&screenFontItalic), i),
    };
}

#define QS QStringLiteral

// The order of the entries is the order in which loadAll reads them. A key added here is not
// written at the exit until its name is also in buildExitOrder.
QList<Key> buildTable()
{
    using M = ModuleState;
    QList<Key> t;
    // The load reads "Routing1", then the two score lists, then the other routing keys.
    t << routing(1) << listIndex(QS("Scoring")) << listIndex(QS("Bonus"));
    for (int r = 2; r <= 20; ++r)
        t << routing(r);
    // The range checks in this block replace and do not clamp: a QPXPictureTimer of 30 becomes 5,
    // not 20.
    t << notSavedAtExit(takesDefault(key(QS("ShowBaseHeader"), Kind::Boolean, QS("True"), none(),
        QS("gblnShowBaseHeader"), &booleanMember<&M::gblnShowBaseHeader>)))
      << takesDefault(key(QS("QPXPictureTimer"), Kind::Integer, QS("5"), range(5, 20, 5), QS("gintQPXPictureTimer"),
             &integerMember<&M::gintQPXPictureTimer>))
      << takesDefault(key(QS("RememberCommPort"), Kind::Boolean, QS("True"), none(), QS("gblnRememberCommPort"),
             &booleanMember<&M::gblnRememberCommPort>))
      << key(QS("GameType"), Kind::Integer, QS("5"), range(1, 5, 1), QS("gintGameType"),
             &integerMember<&M::gintGameType>)
      << key(QS("GridControl"), Kind::Integer, QS("5"), oneOf({ 3, 4, 5 }, 5), QS("gintGridSize"),
             &integerMember<&M::gintGridSize>)
      << key(QS("Players"), Kind::Integer, QS("3"), oneOf({ 2, 3 }, 3), QS("gintPlayers"),
             &integerMember<&M::gintPlayers>)
      << key(QS("HideQuestion"), Kind::Boolean, QS("False"), none(), QS("gblnHideQuestion"),
             &booleanMember<&M::gblnHideQuestion>)
      << key(QS("Animation"), Kind::Boolean, QS("False"), none(), QS("gblnAnimation"),
             &booleanMember<&M::gblnAnimation>)
      << key(QS("AutoContinue"), Kind::Integer, QS("3"), range(3, 6, 3), QS("gintAutoContinue"),
             &integerMember<&M::gintAutoContinue>)
      << key(QS("TimedResponse"), Kind::Integer, QS("0"), oneOf({ 0, 3, 5, 7, 10 }, 0), QS("gintTimedResponse"),
             &integerMember<&M::gintTimedResponse>)
      << key(QS("PenaltyPoints"), Kind::Integer, QS("0"), oneOf({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20 }, 0),
             QS("gintPenaltyPoints"), &integerMember<&M::gintPenaltyPoints>)
      // Kept as read: whoever plays a set checks that it exists.
      << key(QS("SoundSet"), Kind::Integer, QS("1"), none(), QS("gintSoundSet"), &integerMember<&M::gintSoundSet>)
      << key(QS("KeyControl"), Kind::Boolean, QS("True"), none(), QS("gblnKeyControl"),
             &booleanMember<&M::gblnKeyControl>)
      << key(QS("KeyCorrect"), Kind::String, QS("Y"), notBlank(QS("Y")), QS("gstrKeyCorrect"),
             &stringMember<&M::gstrKeyCorrect>)
      << key(QS("KeyIncorrect"), Kind::String, QS("N"), notBlank(QS("N")), QS("gstrKeyIncorrect"),
             &stringMember<&M::gstrKeyIncorrect>)
      << key(QS("GameEnds"), Kind::Boolean, QS("False"), none(), QS("gblnGameEnds"), &booleanMember<&M::gblnGameEnds>)
      << key(QS("IncorrectPenalty"), Kind::Boolean, QS("False"), none(), QS("gblnIncorrectPenalty"),
             &booleanMember<&M::gblnIncorrectPenalty>)
      << key(QS("LedEffects"), Kind::Integer, QS("0"), none(), QS("gintLedEffects"), &integerMember<&M::gintLedEffects>)
      << key(QS("LedSpeed"), Kind::Integer, QS("5"), none(), QS("gintLedSpeed"), &integerMember<&M::gintLedSpeed>)
      << key(QS("Player1Penalty"), Kind::Boolean, QS("False"), none(), QS("gblnPlayer1Penalty"),
             &booleanMember<&M::gblnPlayer1Penalty>)
      << key(QS("Player2Penalty"), Kind::Boolean, QS("False"), none(), QS("gblnPlayer2Penalty"),
             &booleanMember<&M::gblnPlayer2Penalty>)
      << key(QS("Player3Penalty"), Kind::Boolean, QS("False"), none(), QS("gblnPlayer3Penalty"),
             &booleanMember<&M::gblnPlayer3Penalty>)
      << key(QS("MicsOnWithBuzzer"), Kind::Boolean, QS("False"), none(), QS("gblnMicsOnWithBuzzer"),
             &booleanMember<&M::gblnMicsOnWithBuzzer>)
      << key(QS("NuvoSupport"), Kind::Boolean, QS("False"), none(), QS("gblnNuvoSupport"),
             &booleanMember<&M::gblnNuvoSupport>)
      << volume(QS("EventPlayerVolume"), &integerMember<&M::gintEventPlayerVolume>)
      << volume(QS("KeyPressPlayerVolume"), &integerMember<&M::gintKeyPressPlayerVolume>)
      << volume(QS("SoundClipPlayerVolume"), &integerMember<&M::gintSoundClipPlayerVolume>)
      << volume(QS("BackgroundPlayerVolume"), &integerMember<&M::gintBackgroundPlayerVolume>)
      << volume(QS("CorrectIncorrectVolume"), &integerMember<&M::gintCorrectIncorrectVolume>)
      << key(QS("BgMusicFileName"), Kind::String, QS(""), none(), QS("gstrBgMusicFileName"),
             &stringMember<&M::gstrBgMusicFileName>);
    // Read under one spelling and written under another. findKey ignores case, so either spelling
    // finds this entry.
    Key music = key(QS("BackgroundMusic"), Kind::Integer, QS("0"), range(0, 2, 0), QS("gintBackgroundMusic"),
        &integerMember<&M::gintBackgroundMusic>);
    music.savedName = QS("BackGroundMusic");
    t << music;
    // Appends six keys for each of three screens; the last of the four gudtScreenText slots gets
    // none.
    for (int n = 1; n <= 3; ++n)
        t << screenKeys(n);
    t << key(QS("LCDResolutions"), Kind::Integer, QS("1"), range(1, 3, 1), QS("gintLCDResolutions"),
        &integerMember<&M::gintLCDResolutions>)
      << key(QS("LCDScreensTop"), Kind::Integer, QS("0"), none(), QS("gintLCDScreensTop"),
             &integerMember<&M::gintLCDScreensTop>)
      // Read by the interface wizard, not by the load.
      << notReadAtLoad(key(QS("SerialComm"), Kind::Integer, QS("99"), none(), QS("gintSerialComm"),
             &integerMember<&M::gintSerialComm>))
      << notReadAtLoad(key(QS("FullScreenGameBoard"), Kind::Boolean, QS("False"), none(), QS("gblnFullScreenGameBoard"),
             &booleanMember<&M::gblnFullScreenGameBoard>))
      // Written only: the mode comes from Interface.txt.
      << notReadAtLoad(key(QS("Brumwick150"), Kind::Boolean, std::nullopt, none(), QS("gblnBrumwick150"),
             &booleanMember<&M::gblnBrumwick150>));
    return t;
}

// Each name here must be in the table, because saveAtExit dereferences what findKey returns. The
// routing keys and the score lists are left out, as saveRouting and saveListIndex write them.
QStringList buildExitOrder()
{
    QStringList order { QS("RememberCommPort"), QS("QPXPictureTimer"), QS("GameType"), QS("Players"),
        QS("HideQuestion"), QS("GridControl"), QS("SoundSet"), QS("KeyControl"), QS("Animation"), QS("TimedResponse"),
        QS("PenaltyPoints"), QS("KeyCorrect"), QS("KeyIncorrect"), QS("GameEnds"), QS("IncorrectPenalty"),
        QS("LedEffects"), QS("LedSpeed"), QS("SerialComm"), QS("AutoContinue"), QS("Player1Penalty"),
        QS("Player2Penalty"), QS("Player3Penalty"), QS("EventPlayerVolume"), QS("KeyPressPlayerVolume"),
        QS("SoundClipPlayerVolume"), QS("BackgroundPlayerVolume"), QS("CorrectIncorrectVolume"), QS("MicsOnWithBuzzer"),
        QS("NuvoSupport") };
    for (int n = 1; n <= 3; ++n) {
        // These endings must match the ones screenKeys puts together, or the lookup at the exit
        // finds no key.
        for (const char* field : { "BG", "FG", "Font", "FontSize", "FontBold", "FontItalic" })
            order << QS("Screen%1").arg(n) + QLatin1String(field);
    }
    order << QS("FullScreenGameBoard") << QS("Brumwick150") << QS("LCDResolutions") << QS("BackgroundMusic")
          << QS("BgMusicFileName") << QS("LCDScreensTop");
    return order;
}

#undef QS

// ---- Conversions from the stored text

std::optional<bool> toBoolean(const QString& text)
{
    // Accepts the two words in any case and also numbers, where everything but 0 counts as true:
    // "TRUE" and "-1" give true, "0" gives false. No value means the text was neither, which is
    // different from false.
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    if (const auto number = Numbers::numericValue(t))
        return *number != 0;
    return std::nullopt;
}

bool passes(const Check& check, int value)
{
    // NotBlank ends in the default branch and passes, since it concerns text and applyCheck tests
    // that itself.
    switch (check.rule) {
    case Check::Rule::Range:
        return value >= check.low && value <= check.high;
    case Check::Rule::OneOf:
        return check.allowed.contains(value);
    case Check::Rule::NotZero:
        return value != 0;
    default:
        return true;
    }
}

// Stores the text converted to the key's type; false when it does not convert.
bool store(const Key& k, const QString& text, ModuleState& state)
{
    // The lambda takes the slot by value, so S is the bare alternative type; with a reference
    // parameter the is_same_v tests would not match. The member is assigned only after a
    // successful conversion, so a bad text leaves its old value in place.
    return std::visit(
        [&](auto slot) -> bool {
            using S = decltype(slot);
            if constexpr (std::is_same_v<S, IntegerSlot>) {
                const auto value = Numbers::toInteger(text);
                if (value)
                    slot(state, k.index) = *value;
                return value.has_value();
            } else if constexpr (std::is_same_v<S, BooleanSlot>) {
                const auto value = toBoolean(text);
                if (value)
                    slot(state, k.index) = *value;
                return value.has_value();
            } else if constexpr (std::is_same_v<S, ColourSlot>) {
                const auto value = Numbers::numericValue(text);
                if (value)
                    slot(state, k.index) = *value;
                return value.has_value();
            } else if constexpr (std::is_same_v<S, StringSlot>) {
                // Text is stored untrimmed and cannot fail; a blank one is caught later by the
                // NotBlank check.
                slot(state, k.index) = text;
                return true;
            } else {
                // An entry without a slot, as the list indexes are, has nowhere to store anything.
                return false;
            }
        },
        k.slot);
}

// Tests the value now in the member, not the text, so it also catches an old value left behind by
// a failed conversion. Only integer and string slots are examined; a rule on a Boolean or colour
// key would have no effect. For strings, a KeyCorrect of only spaces counts as blank and becomes
// "Y".
void applyCheck(const Key& k, ModuleState& state)
{
    if (k.check.rule == Check::Rule::None)
        return;
    bool ok = true;
    if (const auto* slot = std::get_if<IntegerSlot>(&k.slot))
        ok = passes(k.check, (*slot)(state, k.index));
    else if (const auto* slot = std::get_if<StringSlot>(&k.slot))
        ok = k.check.rule != Check::Rule::NotBlank || !(*slot)(state, k.index).trimmed().isEmpty();
    if (!ok)
        store(k, k.check.replacement, state);
}

QString booleanText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

// Built on the first call and constant from then on, so the pointers findKey returns stay valid
// for the run.
const QList<Key>& keys()
{
    static const QList<Key> table = buildTable();
    return table;
}

const QStringList& exitOrder()
{
    static const QStringList order = buildExitOrder();
    return order;
}

// Matches the read name or the saved name without regard to case, and the first match in table
// order wins. Callers have to expect null for an unknown name.
const Key* findKey(const QString& name)
{
    for (const Key& k : keys()) {
        if (k.name.compare(name, Qt::CaseInsensitive) == 0 || k.savedName.compare(name, Qt::CaseInsensitive) == 0)
            return &k;
    }
    return nullptr;
}

// Tells a setting that is absent from one stored as empty text, which a plain read with a default
// cannot do. The name is used as given, without the table, so no default, conversion or check
// applies.
std::optional<QString> storedText(const QString& name)
{
    if (!KeyStore::hasSetting(AppTitle, Section, name))
        return std::nullopt;
    return KeyStore::getSetting(AppTitle, Section, name);
}

// Returns whether the stored or default text converted, not whether it passed the check: a
// GameType of "9" returns true although the member ends up as 1.
bool loadKey(const QString& name, ModuleState& state)
{
    const Key* k = findKey(name);
    if (!k || k->kind == Kind::ListIndex)
        return false;
    const QString text = KeyStore::getSetting(AppTitle, Section, k->name, k->defaultText.value_or(QString()));
    const bool converted = store(*k, text, state);
    // Without TakeDefault the member keeps its earlier value here. In a freshly reset state an
    // unreadable GameType therefore stays 0, and the check below turns it into 1.
    if (!converted && k->onBadText == BadText::TakeDefault && k->defaultText)
        store(*k, *k->defaultText, state);
    // Runs last so that it covers whichever value is now in the member: the read one, the default
    // or the old one.
    applyCheck(*k, state);
    return converted;
}

// Failed conversions are not reported from here, since the result of loadKey is dropped. Keys left
// out keep what the state already holds.
void loadAll(ModuleState& state)
{
    for (const Key& k : keys()) {
        if (k.readAtLoad && k.kind != Kind::ListIndex)
            loadKey(k.name, state);
    }
}

// Works without a ModuleState and returns a usable index in every case. For the two score lists,
// "11" or text that does not convert gives 5. An unknown name is still read, with the same default
// of 5 and range of 0 to 10.
std::int16_t readListIndex(const QString& name)
{
    const Key* k = findKey(name);
    const QString fallback = k && k->defaultText ? *k->defaultText : QStringLiteral("5");
    const QString text = KeyStore::getSetting(AppTitle, Section, k ? k->name : name, fallback);
    const auto value = Numbers::toInteger(text);
    const Check check = k ? k->check : range(0, 10, 5);
    if (!value || !passes(check, *value))
        return std::int16_t(check.replacement.toInt());
    return *value;
}

// The keys written at once are not written again at the exit: a failed write would lose
// the setting without a word, and nobody is to be asked in the middle of a show.
namespace {
// Passes the flag through unchanged, so a save function can log and return in one step.
bool logIfNotSaved(bool saved, const QString& name)
{
    if (!saved)
        qWarning("Settings: \"%s\" could not be saved", qPrintable(name));
    return saved;
}
} // namespace

// The index is written as it is, without a check; readListIndex applies the range when it is read
// back.
bool saveListIndex(const QString& name, int index)
{
    const Key* k = findKey(name);
    const QString savedName = k ? k->savedName : name;
    return logIfNotSaved(KeyStore::saveSetting(AppTitle, Section, savedName, QString::number(index)), savedName);
}

// The reverse of store, giving text that store can read again. Colours are written with 15
// significant digits because the usual six would turn 16777215 into "1.67772e+07". A key without a
// slot gives empty text.
QString textOf(const Key& k, const ModuleState& state)
{
    auto& m = const_cast<ModuleState&>(state); // the slots hand out references; nothing is changed here
    return std::visit(
        [&](auto slot) -> QString {
            using S = decltype(slot);
            if constexpr (std::is_same_v<S, IntegerSlot>)
                return QString::number(slot(m, k.index));
            else if constexpr (std::is_same_v<S, BooleanSlot>)
                return booleanText(slot(m, k.index));
            else if constexpr (std::is_same_v<S, ColourSlot>)
                return QString::number(slot(m, k.index), 'g', 15);
            else if constexpr (std::is_same_v<S, StringSlot>)
                return slot(m, k.index);
            else
                return QString();
        },
        k.slot);
}

// Writes one key at once, under its saved name. False can mean an unknown name or a list index,
// where nothing was tried or logged, as well as a failed write.
bool saveKey(const QString& name, const ModuleState& state)
{
    const Key* k = findKey(name);
    if (!k || k->kind == Kind::ListIndex)
        return false;
    return logIfNotSaved(KeyStore::saveSetting(AppTitle, Section, k->savedName, textOf(*k, state)), k->savedName);
}

// Hands the twenty routings to the store in a single call. Entries 0 and 21 of the array have no
// key and are not written. Unlike the single-key saves, a failure is only returned, not logged.
bool saveRouting(const ModuleState& state, std::chrono::milliseconds wait)
{
    QList<QPair<QString, QString>> values;
    for (int r = 1; r <= 20; ++r)
        values.append({ QStringLiteral("Routing%1").arg(r), QString::number(state.gintRouting[r]) });
    return KeyStore::saveSettings(AppTitle, Section, values, wait);
}

// The state is not const because an LCD resolution outside 1 to 3 is corrected in the member
// itself before it is written; a state that was never loaded holds 0 and is saved as 1. The other
// members are written as they stand, without their checks.
bool saveAtExit(ModuleState& state, std::chrono::milliseconds wait)
{
    if (state.gintLCDResolutions < 1 || state.gintLCDResolutions > 3)
        state.gintLCDResolutions = 1;
    QList<QPair<QString, QString>> values;
    for (const QString& name : exitOrder()) {
        const Key* k = findKey(name);
        // The lookup name comes from the exit list, but the value goes out under savedName, which
        // differs for BackgroundMusic.
        values.append({ k->savedName, textOf(*k, state) });
    }
    return KeyStore::saveSettings(AppTitle, Section, values, wait);
}

} // namespace SettingsStore
