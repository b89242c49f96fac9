/*
 * Sorts a path into audio, video, picture or none by comparing the lower-cased end of its file
 * name with fixed lists of extensions.
 */
#include "game/presentation/PlaybackMediaKind.h"

#include <QStringList>

MediaEntryKind MediaEntryKindOf(const QString& path)
{
    // Only the file name counts, so a dot in a folder name is never taken for an extension.
    QString name = path.trimmed();
    // With no separator both searches give -1 and the whole name is kept. For "C:\Sets.mp3\notes"
    // only "notes" is left, which is None.
    const int cut = std::max(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/')));
    name = name.mid(cut + 1);
    const QString four = name.size() >= 4 ? name.right(4).toLower() : QString();
    // ".mpeg" needs five characters, as its last four hold no dot and would match none of the
    // lists.
    const QString five = name.size() >= 5 ? name.right(5).toLower() : QString();
    static const QStringList audio { QStringLiteral(".wav"), QStringLiteral(".wma"), QStringLiteral(".mp3") };
    static const QStringList video { QStringLiteral(".avi"), QStringLiteral(".mpg"), QStringLiteral(".wmv"),
        QStringLiteral(".mov") };
    static const QStringList picture { QStringLiteral(".jpg"), QStringLiteral(".bmp") };
    if (audio.contains(four))
        return MediaEntryKind::Audio;
    if (video.contains(four) || five == QLatin1String(".mpeg"))
        return MediaEntryKind::Video;
    if (picture.contains(four))
        return MediaEntryKind::Picture;
    return MediaEntryKind::None;
}
