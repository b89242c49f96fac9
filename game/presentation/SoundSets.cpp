// The sound-effect table's own file, Sounds.dat, read by the main window's load and
// written whenever the table's window closes.
#include "game/presentation/MediaSetupRoutines.h"
#include "game/presentation/SoundSetFile.h"
#include "game/shell/ModuleState.h"
#include "game/shell/ShellRoutines.h"

#include <QFile>

bool LoadSoundSets()
{
    const QString path = SoundSetFile::soundsDatPath();
    if (!FileExists(path))
        return false;
    auto& table = Module1.gstrSoundEffects;
    for (int set = 1; set <= SoundSetFile::Sets; ++set)
        for (int entry = 1; entry <= SoundSetFile::EntriesPerSet; ++entry)
            table[set][entry].clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A short file keeps what it did hold; the load then fills in the default sounds.
    return SoundSetFile::apply(file, table) == SoundSetFile::LineCount;
}

void SaveSoundSets()
{
    // A failed save leaves the old Sounds.dat whole; nobody is told, as before.
    SoundSetFile::write(SoundSetFile::soundsDatPath(), Module1.gstrSoundEffects);
}
