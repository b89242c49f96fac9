#pragma once
// The linear pass a message file's text takes before the document parser sees it.
//
// It refuses what no real message file holds and what would cost the parser far more
// than the file's size: nesting deeper than MessageFile::MaxElementDepth, an element with
// more than MessageFile::MaxAttributes attributes (the reader compares each attribute
// with every earlier one) and an internal DTD (declared entities and defaulted attributes
// multiply the document).
//
// It also lets sign codes through. Template authors write them inline, as references
// such as &#28; or as raw bytes, and the XML reader refuses every control character but
// tab, line feed and carriage return. The pass stands each such code 1..31 in for a
// noncharacter (U+FDD0 + code) where the parser keeps the text (character data,
// attribute values, comments, CDATA, processing instructions); restoreControls puts the
// codes back into the parsed document.
#include "signctl/MessageFile.h"

#include <QDomDocument>
#include <QString>
#include <optional>
#include <variant>

namespace MessageFileScan {

struct Prepared {
    QString text; // what the parser reads
    bool marked = false; // control codes stand in it as noncharacters
};

std::variant<Prepared, MessageFile::LoadFailure> prepare(const QString& text);
// Turns the stand-ins of a prepared text back into their control codes.
void restoreControls(QDomDocument& document);
QString restoredControls(QString text);

} // namespace MessageFileScan
