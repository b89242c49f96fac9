#pragma once
// The sound-set file: Sounds.dat in the data folder and every exported or imported set
// file alike. 102 lines of Windows-1252 text, each ended by CR LF: line n is the path of
// set s, entry e with n = (s - 1) x 34 + e (sets 1..3, entries 1..34). An empty entry is
// an empty line; the path is held exactly, unquoted. A reader takes each line up to its
// line end (CR LF, CR or LF) and ignores anything after line 102.
#include <QByteArray>
#include <QString>

#include "game/shell/ModuleState.h"

class QIODevice;

using SoundEffectTable = decltype(ModuleState::gstrSoundEffects);

namespace SoundSetFile {

constexpr int Sets = 3;
constexpr int EntriesPerSet = 34;
constexpr int LineCount = Sets * EntriesPerSet;

// The file's bytes for the table.
QByteArray compose(const SoundEffectTable& table);
// Puts the file's lines into the table in file order, each replacing its entry at once;
// returns how many lines were taken (LineCount when the file was whole). Nothing after
// line LineCount is read, so a file far longer than its format costs no more than the format.
int apply(QIODevice& device, SoundEffectTable& table);
int apply(const QByteArray& bytes, SoundEffectTable& table);
// Writes the table atomically; false (with the reason) when it could not be written whole.
bool write(const QString& path, const SoundEffectTable& table, QString* errorText = nullptr);

// Path of Sounds.dat.
QString soundsDatPath();

} // namespace SoundSetFile
