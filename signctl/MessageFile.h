#pragma once
// The message file: one XML document of named TEMPLATE, STRING and ALARM entries. It is
// read for every display request, so it may be edited while the control runs; a Cache
// parses it again only when its bytes changed.
//
// An entry is found by its element name anywhere in the document; its name is the value
// of its first child node, the text right after the start tag
// (<TEMPLATE>Score<LINE>…</LINE></TEMPLATE> is named Score), compared exactly. Blanks or
// a line break around the name are part of it.
//
// The reader never fetches anything the file points at: external entities are left
// unread, and only a regular file is opened (a pipe or device would block the show). A
// file larger or deeper than any real message file, one with an element of more
// attributes than any template has, or with an internal DTD, is refused before it is
// parsed: each costs the document parser far more than the file's size.
//
// Control codes written into the text (&#28; or the raw byte, as sign codes are written
// inline) are read as the characters they stand for, although XML itself refuses them.
#include "signctl/ErrorLog.h"
#include "signctl/LumarollExport.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <cstdint>
#include <optional>

namespace MessageFile {

enum class EntryKind { Template, String, Alarm };

// Limits of a file that is read at all.
constexpr qint64 MaxFileBytes = 1024 * 1024;
constexpr int MaxElementDepth = 64;
// A TEXT of a STRING, the richest element, has six: colour, font, speed, special, mode and
// position; the rest leaves room for namespace declarations and an editor's notes.
constexpr int MaxAttributes = 16;

// Why a message file did not load: the reader's error code, the line of a parse error
// (0 when the file could not be read at all) and the reader's reason.
struct LoadFailure {
    // HRESULT-style codes, negative in the log: file missing, access refused, file not
    // readable otherwise, and a document that is not well-formed XML.
    static constexpr std::int32_t FileNotFound = std::int32_t(0x80070002u);
    static constexpr std::int32_t AccessDenied = std::int32_t(0x80070005u);
    static constexpr std::int32_t NotReadable = std::int32_t(0x80004005u);
    static constexpr std::int32_t NotWellFormed = std::int32_t(0xC00CE500u);

    std::int32_t code = 0;
    int line = 0;
    QString reason;
};

// Reads the file's bytes (a path written on Windows is resolved as the suite resolves
// paths); a file above MaxFileBytes is refused.
LUMAROLL_EXPORT std::optional<LoadFailure> read(const QString& path, QByteArray& bytes);
// Parses the bytes of a message file into a new document, as the control does: the limits
// are checked by a linear pass first.
LUMAROLL_EXPORT std::optional<LoadFailure> parse(const QByteArray& bytes, QDomDocument& document);
// read, then parse.
LUMAROLL_EXPORT std::optional<LoadFailure> load(const QString& path, QDomDocument& document);

// The last file a control parsed. load reads the file every time but parses it only when
// the path or the bytes differ from the last call, so a display request costs a read and a
// comparison, and an edit, even one that keeps size and time stamp, is seen at once.
class LUMAROLL_EXPORT Cache {
public:
    std::optional<LoadFailure> load(const QString& path, QDomDocument& document);

private:
    bool m_filled = false;
    QString m_path;
    QByteArray m_bytes;
    QDomDocument m_document;
    std::optional<LoadFailure> m_failure;
};

// "TEMPLATE", "STRING" or "ALARM".
LUMAROLL_EXPORT QString elementName(EntryKind kind);

struct Lookup {
    QDomElement entry; // null when not found
    // An entry element of that kind without any child node stopped the search: it has
    // no name to compare.
    bool nameless = false;
};
// The first element of the kind, in document order, whose name equals `name` exactly.
LUMAROLL_EXPORT Lookup findEntry(const QDomDocument& document, EntryKind kind, const QString& name);

// The control's failures of a display request, worded as its error log has them.
LUMAROLL_EXPORT MarqueeError loadError(EntryKind kind, const LoadFailure& failure, const QString& entryName);
LUMAROLL_EXPORT MarqueeError notFoundError(EntryKind kind, const QString& entryName, const QString& messageFile);
LUMAROLL_EXPORT MarqueeError namelessError(EntryKind kind, const QString& messageFile);

} // namespace MessageFile
