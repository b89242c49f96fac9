#include "signctl/MessageFile.h"

#include "platform/core/Paths.h"
#include "signctl/RegularFile.h"

#include <QDomNodeList>
#include <QFile>
#include <QXmlStreamReader>

namespace MessageFile {
namespace {

const QString LibraryName = QStringLiteral("QWBMarqueeControl");

LoadFailure unreadable(std::int32_t code, const QString& reason)
{
    return LoadFailure { code, 0, reason };
}

// One linear pass over the elements. A document that is not well-formed ends the pass
// quietly: the parser that follows reports it with its own words.
std::optional<LoadFailure> depthFailure(const QByteArray& bytes)
{
    QXmlStreamReader reader(bytes);
    // As the document parser reads it: an undeclared prefix must not end this pass early.
    reader.setNamespaceProcessing(false);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > MaxElementDepth)
                return LoadFailure { LoadFailure::NotWellFormed, int(reader.lineNumber()),
                    QStringLiteral("Elements are nested deeper than %1 levels.").arg(MaxElementDepth) };
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<LoadFailure> read(const QString& path, QByteArray& bytes)
{
    bytes.clear();
    if (path.isEmpty())
        return unreadable(LoadFailure::FileNotFound, QStringLiteral("No message file is named."));
    const QString resolved = Paths::resolve(path);
    QFile file;
    QString error;
    switch (RegularFile::open(file, resolved, false, &error)) {
    case RegularFile::Status::Opened:
        break;
    case RegularFile::Status::Missing:
        return unreadable(LoadFailure::FileNotFound, QStringLiteral("The file '%1' does not exist.").arg(resolved));
    case RegularFile::Status::NotRegular:
        return unreadable(LoadFailure::NotReadable, error);
    case RegularFile::Status::AccessDenied:
        return unreadable(
            LoadFailure::AccessDenied, QStringLiteral("The file '%1' cannot be read: %2").arg(resolved, error));
    case RegularFile::Status::Failed:
        return unreadable(
            LoadFailure::NotReadable, QStringLiteral("The file '%1' cannot be read: %2").arg(resolved, error));
    }
    // One byte past the limit tells a file too large without reading all of it.
    bytes = file.read(MaxFileBytes + 1);
    if (bytes.size() > MaxFileBytes) {
        bytes.clear();
        return unreadable(LoadFailure::NotReadable,
            QStringLiteral("The file '%1' is larger than %2 bytes.").arg(resolved).arg(MaxFileBytes));
    }
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        return unreadable(LoadFailure::NotReadable,
            QStringLiteral("The file '%1' cannot be read: %2").arg(resolved, file.errorString()));
    }
    return std::nullopt;
}

std::optional<LoadFailure> parse(const QByteArray& bytes, QDomDocument& document)
{
    document = QDomDocument();
    if (const auto tooDeep = depthFailure(bytes))
        return tooDeep;
    QString reason;
    int line = 0;
    int column = 0;
    if (!document.setContent(bytes, false, &reason, &line, &column)) {
        document = QDomDocument();
        return LoadFailure { LoadFailure::NotWellFormed, line, reason };
    }
    return std::nullopt;
}

std::optional<LoadFailure> load(const QString& path, QDomDocument& document)
{
    document = QDomDocument();
    QByteArray bytes;
    if (const auto failure = read(path, bytes))
        return failure;
    return parse(bytes, document);
}

std::optional<LoadFailure> Cache::load(const QString& path, QDomDocument& document)
{
    document = QDomDocument();
    QByteArray bytes;
    if (const auto failure = read(path, bytes))
        return failure;
    if (!m_filled || path != m_path || bytes != m_bytes) {
        m_failure = parse(bytes, m_document);
        m_path = path;
        m_bytes = bytes;
        m_filled = true;
    }
    if (!m_failure)
        document = m_document;
    return m_failure;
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
