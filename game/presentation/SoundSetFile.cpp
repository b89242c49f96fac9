#include "game/presentation/SoundSetFile.h"

#include "game/shell/ShellRoutines.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/LineReader.h"
#include "platform/core/Text1252.h"

#include <QBuffer>

namespace SoundSetFile {

// Sets and entries count from 1, so row 0 and column 0 of the table are never written.
QByteArray compose(const SoundEffectTable& table)
{
    QStringList lines;
    for (int set = 1; set <= Sets; ++set)
        for (int entry = 1; entry <= EntriesPerSet; ++entry)
            lines << table[set][entry];
    return Text1252::encode(Text1252::joinLines(lines));
}

// Overwrites the table line by line and returns how many lines were taken. A short file ends the
// loop early and leaves the remaining entries as they were.
int apply(QIODevice& device, SoundEffectTable& table)
{
    LineReader reader(device);
    int count = 0;
    while (count < LineCount) {
        std::optional<QString> line = reader.next();
        if (!line)
            break;
        table[1 + count / EntriesPerSet][1 + count % EntriesPerSet] = std::move(*line);
        ++count;
    }
    return count;
}

int apply(const QByteArray& bytes, SoundEffectTable& table)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return SoundSetFile::apply(static_cast<QIODevice&>(buffer), table); // not std::apply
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
