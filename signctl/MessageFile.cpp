#include "signctl/MessageFile.h"

#include "platform/core/Paths.h"
#include "platform/core/RegularFile.h"
#include "signctl/MessageFileScan.h"

#include <QDomNodeList>
#include <QFile>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <variant>

namespace MessageFile {
namespace {

const QString LibraryName = QStringLiteral("QWBMarqueeControl");

LoadFailure unreadable(std::int32_t code, const QString& reason)
{
    return LoadFailure { code, 0, reason };
}

bool holdsControlCode(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r')
            return true;
    return false;
}

// The document's text as the XML reader decodes it: in the encoding its byte order mark or
// first bytes show, or else UTF-8, unless the XML declaration names another. The reader
// refuses bytes that are not UTF-8 only in a UTF-8 file; in any other encoding a byte
// the encoding lacks (a file declared US-ASCII written in Windows-1252) reads as U+FFFD.
// Some decoders put 1Ah (SUB) for such a byte instead; that must not reach the sign as a
// code, so a badly encoded file that holds control codes stays refused, as the reader
// refused every control code.
std::variant<QString, LoadFailure> decoded(const QByteArray& bytes)
{
    QXmlStreamReader declaration(bytes);
    declaration.readNext();
    if (declaration.hasError()) // an unknown encoding, or no document at all
        return LoadFailure { LoadFailure::NotWellFormed, int(declaration.lineNumber()), declaration.errorString() };
    const QString named = declaration.documentEncoding().toString();
    QStringDecoder decoder = named.isEmpty()
        ? QStringDecoder(QStringConverter::encodingForData(bytes, u'<').value_or(QStringConverter::Utf8))
        : QStringDecoder(named.toLatin1().constData());
    QString text = decoder.decode(bytes);
    if (decoder.hasError()
        && (QStringConverter::encodingForName(decoder.name()) == QStringConverter::Utf8 || holdsControlCode(text)))
        return LoadFailure { LoadFailure::NotWellFormed, 1,
            QStringLiteral("Encountered incorrectly encoded content.") };
    return text;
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
            QStringLiteral("The file '%1' is larger than %2 bytes.").arg(resolved, QString::number(MaxFileBytes)));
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
    auto text = decoded(bytes);
    if (const auto* failure = std::get_if<LoadFailure>(&text))
        return *failure;
    const auto prepared = MessageFileScan::prepare(std::get<QString>(text));
    if (const auto* refused = std::get_if<LoadFailure>(&prepared))
        return *refused;
    const auto& [preparedText, marked] = std::get<MessageFileScan::Prepared>(prepared);
    // Read from text, the reader keeps to the decoding above whatever the declaration says.
    QXmlStreamReader reader(preparedText);
    // Prefixes are part of the names, as this reader has always read them: a datatype
    // attribute (dt:dt) whose prefix the file never declares is an ordinary attribute.
    reader.setNamespaceProcessing(false);
    QString reason;
    int line = 0;
    int column = 0;
    if (!document.setContent(&reader, false, &reason, &line, &column)) {
        document = QDomDocument();
        // The reason may quote what the parser read: it shows the codes the file holds.
        return LoadFailure { LoadFailure::NotWellFormed, line,
            marked ? MessageFileScan::restoredControls(reason) : reason };
    }
    if (marked)
        MessageFileScan::restoreControls(document);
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
