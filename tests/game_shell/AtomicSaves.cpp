/*
 * Supplies the saves that a crash test can interrupt, as a table that pairs each target path with
 * a routine able to save version 0 or version 1. The contents come from the small builders below,
 * which fill long runs of "A" for version 0 and "B" for version 1, or different port numbers for
 * the interface file. A mixed file therefore matches neither version. Five of the six kinds are
 * judged by comparing bytes; the settings file needs its own reader, settingsVersion.
 */
#include "tests/game_shell/AtomicSaves.h"

#include "game/gamesets/GameSetFile.h"
#include "game/presentation/HeaderFile.h"
#include "game/presentation/SoundSetFile.h"
#include "game/shell/InterfaceFile.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/KeyStore.h"
#include "platform/core/KeyTree.h"
#include "platform/core/Paths.h"

#include <QDir>

namespace {

// Big enough that a kill often lands inside the write.
constexpr int kSettings = 300;

// Anything but 0 gives "B", so only versions 0 and 1 can be told apart.
QString letter(int version)
{
    return version == 0 ? QStringLiteral("A") : QStringLiteral("B");
}

// 101 groups of three lines, 303 in all. Group 7 of version 0 is "1", then 200 letters A followed
// by 7, then 60 letters A.
QStringList gameSetLines(int version)
{
    QStringList lines;
    for (int q = 1; q <= 101; ++q)
        lines << QStringLiteral("1") << letter(version).repeated(200) + QString::number(q)
              << letter(version).repeated(60);
    return lines;
}

SoundEffectTable soundTable(int version)
{
    // Indices run from 1, so row 0 and column 0 keep their empty strings.
    SoundEffectTable table {};
    for (int set = 1; set <= SoundSetFile::Sets; ++set)
        for (int entry = 1; entry <= SoundSetFile::EntriesPerSet; ++entry)
            table[set][entry]
                = QStringLiteral("C:\\Sounds\\%1\\%2-%3.wav").arg(letter(version).repeated(80)).arg(set).arg(entry);
    return table;
}

QByteArray headerBytes(int version)
{
    std::array<HeaderFile::BoxLine, HeaderFile::Lines> lines;
    for (int i = 0; i < HeaderFile::Lines; ++i)
        lines[i] = { letter(version).repeated(40), QStringLiteral("Comic Sans MS"), 18, version == 0, false, 65535, 0 };
    // The date is fixed because this kind is judged by its bytes: with the current time, two saves
    // of one version would differ and a whole file would count as neither.
    return HeaderFile::compose(QDateTime(QDate(2024, 3, 9), QTime(19, 5)), lines);
}

ModuleState interfaceState(int version)
{
    // Version 0 has ports 1 to 5 and version 1 has ports 6 to 10, so no field is the same in both.
    ModuleState state;
    state.gintComPort = std::int16_t(1 + version * 5);
    state.gintDMD1ComPort = std::int16_t(2 + version * 5);
    state.gintDMD2ComPort = std::int16_t(3 + version * 5);
    state.gintDMD3ComPort = std::int16_t(4 + version * 5);
    state.gintExtraComPort = std::int16_t(5 + version * 5);
    state.gblnBrumwick150 = version == 1;
    return state;
}

QString settingsPath()
{
    return Paths::storeDir() + QStringLiteral("/Settings.keys");
}

// The settings file numbers each version, so its bytes differ every time: every value of
// the section must be there and of one version.
int settingsVersion(const QByteArray& bytes)
{
    const KeyTree tree = KeyTree::parse(bytes);
    const KeyTree::Key* key = tree.findKey(QStringLiteral("Quadrivo\\Crash"));
    // A section cut short fails here even if the values left in it agree. The count also ensures
    // that first() below has a value to return.
    if (!key || key->values.size() != kSettings)
        return -1;
    const QString first = key->values.first().value.text;
    for (const KeyTree::NamedValue& v : key->values)
        if (v.value.text != first)
            return -1;
    // Agreement is not enough: the shared text must be exactly 100 letters of one version.
    return first == letter(0).repeated(100) ? 0 : first == letter(1).repeated(100) ? 1 : -1;
}

} // namespace

QList<AtomicSaveKind> AtomicSaveKinds()
{
    return {
        { QStringLiteral("settings"), settingsPath,
            [](int version) {
                QList<QPair<QString, QString>> values;
                for (int i = 0; i < kSettings; ++i)
                    values.append({ QStringLiteral("Key%1").arg(i), letter(version).repeated(100) });
                return KeyStore::saveSettings(QStringLiteral("Quadrivo"), QStringLiteral("Crash"), values);
            },
            settingsVersion },
        { QStringLiteral("gameset"), [] { return Paths::programDir() + QStringLiteral("/Crash Set.txt"); },
            [](int version) {
                // Negated because save must return true on success, while this routine's result
                // converts to false when the write worked.
                return !WriteGameSetFile(Paths::programDir() + QStringLiteral("/Crash Set.txt"), gameSetLines(version));
            },
            {} },
        { QStringLiteral("interface"), InterfaceFilePath,
            [](int version) { return WriteInterfaceFile(interfaceState(version)); }, {} },
        { QStringLiteral("sounds"), SoundSetFile::soundsDatPath,
            [](int version) { return SoundSetFile::write(SoundSetFile::soundsDatPath(), soundTable(version)); }, {} },
        { QStringLiteral("headers"), HeaderFile::headersTxtPath,
            [](int version) { return AtomicFile::write(HeaderFile::headersTxtPath(), headerBytes(version)); }, {} },
        { QStringLiteral("exported"), [] { return Paths::dataFolder() + QStringLiteral("/Exported Sounds.dat"); },
            [](int version) {
                return SoundSetFile::write(
                    Paths::dataFolder() + QStringLiteral("/Exported Sounds.dat"), soundTable(version));
            },
            {} },
    };
}

const AtomicSaveKind* FindAtomicSaveKind(const QString& name)
{
    // Built once, so the returned pointer stays valid until the program ends. The entries hold
    // functions, not paths, so each target() call works out its path anew.
    static const QList<AtomicSaveKind> kinds = AtomicSaveKinds();
    for (const AtomicSaveKind& kind : kinds)
        if (kind.name == name)
            return &kind;
    return nullptr;
}
