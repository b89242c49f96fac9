#include "game/presentation/SoundSetFile.h"

#include "game/shell/ShellRoutines.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Text1252.h"

namespace SoundSetFile {

QByteArray compose(const SoundEffectTable& table)
{
    QStringList lines;
    for (int set = 1; set <= Sets; ++set)
        for (int entry = 1; entry <= EntriesPerSet; ++entry)
            lines << table[set][entry];
    return Text1252::encode(Text1252::joinLines(lines));
}

int apply(const QByteArray& bytes, SoundEffectTable& table)
{
    const QStringList lines = Text1252::splitLines(Text1252::decode(bytes));
    const int count = std::min<int>(LineCount, int(lines.size()));
    for (int n = 0; n < count; ++n)
        table[1 + n / EntriesPerSet][1 + n % EntriesPerSet] = lines.at(n);
    return count;
}

bool write(const QString& path, const SoundEffectTable& table, QString* errorText)
{
    return AtomicFile::write(path, compose(table), errorText);
}

QString soundsDatPath()
{
    return DataFolderPath(QStringLiteral("Sounds.dat"));
}

} // namespace SoundSetFile
