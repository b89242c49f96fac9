#include "signctl/MessageFile.h"

#include "platform/core/Paths.h"

#include <QDomNodeList>
#include <QFile>
#include <QFileInfo>

namespace MessageFile {
namespace {

const QString LibraryName = QStringLiteral("QWBMarqueeControl");

LoadFailure unreadable(std::int32_t code, const QString& reason)
{
    return LoadFailure { code, 0, reason };
}

} // namespace

std::optional<LoadFailure> load(const QString& path, QDomDocument& document)
{
    document = QDomDocument();
    if (path.isEmpty())
        return unreadable(LoadFailure::FileNotFound, QStringLiteral("No message file is named."));
    const QString resolved = Paths::resolve(path);
    const QFileInfo info(resolved);
    if (!info.exists())
        return unreadable(LoadFailure::FileNotFound, QStringLiteral("The file '%1' does not exist.").arg(resolved));
    if (!info.isFile())
        return unreadable(LoadFailure::NotReadable, QStringLiteral("'%1' is not a regular file.").arg(resolved));
    QFile file(resolved);
    if (!file.open(QIODevice::ReadOnly)) {
        const std::int32_t code = file.error() == QFileDevice::PermissionsError || !info.isReadable()
            ? LoadFailure::AccessDenied
            : LoadFailure::NotReadable;
        return unreadable(code, QStringLiteral("The file '%1' cannot be read: %2").arg(resolved, file.errorString()));
    }
    QString reason;
    int line = 0;
    int column = 0;
    if (!document.setContent(&file, false, &reason, &line, &column)) {
        document = QDomDocument();
        return LoadFailure { LoadFailure::NotWellFormed, line, reason };
    }
    return std::nullopt;
}

QString elementName(EntryKind kind)
{
    switch (kind) {
    case EntryKind::Template:
        return QStringLiteral("TEMPLATE");
    case EntryKind::String:
        return QStringLiteral("STRING");
    case EntryKind::Alarm:
        break;
    }
    return QStringLiteral("ALARM");
}

Lookup findEntry(const QDomDocument& document, EntryKind kind, const QString& name)
{
    Lookup result;
    const QDomNodeList candidates = document.elementsByTagName(elementName(kind));
    for (int i = 0; i < candidates.size(); ++i) {
        const QDomNode first = candidates.at(i).firstChild();
        if (first.isNull()) {
            result.nameless = true;
            return result;
        }
        // An element as first child has no value and so no name; it never matches.
        if (!first.isElement() && first.nodeValue() == name) {
            result.entry = candidates.at(i).toElement();
            return result;
        }
    }
    return result;
}

MarqueeError loadError(EntryKind kind, const LoadFailure& failure, const QString& entryName)
{
    // The three wordings differ in case and spacing; logs are read by people who know them.
    QString middle;
    switch (kind) {
    case EntryKind::Template:
        middle = QStringLiteral(" while processing template '");
        break;
    case EntryKind::String:
        middle = QStringLiteral("While processing string '");
        break;
    case EntryKind::Alarm:
        middle = QStringLiteral("While processing alarm '");
        break;
    }
    return MarqueeError::own(QStringLiteral("Error ") + QString::number(failure.code) + middle + entryName
        + QStringLiteral("'Line ") + QString::number(failure.line) + QStringLiteral(": ") + failure.reason);
}

MarqueeError notFoundError(EntryKind kind, const QString& entryName, const QString& messageFile)
{
    const QString tail
        = QStringLiteral(" '") + entryName + QStringLiteral("' in file '") + messageFile + QStringLiteral("'.");
    switch (kind) {
    case EntryKind::Template:
        return MarqueeError { 9, QStringLiteral("Couldn't find template") + tail, LibraryName };
    case EntryKind::String:
        return MarqueeError::own(QStringLiteral("Couldn't find string") + tail);
    case EntryKind::Alarm:
        break;
    }
    return MarqueeError::own(QStringLiteral("Couldn't find alarm") + tail, QStringLiteral("UpdateAlarmDisplay"));
}

MarqueeError namelessError(EntryKind kind, const QString& messageFile)
{
    return MarqueeError::own(QStringLiteral("Found a nameless %1 element in file '%2'; the search stops there.")
                                 .arg(elementName(kind), messageFile));
}

} // namespace MessageFile
