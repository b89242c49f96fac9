// The sign's message file, as a display request reads it: the document is loaded from the
// file and every TEMPLATE, STRING and ALARM entry in it is composed into sign codes.
#include "signctl/MessageComposer.h"
#include "signctl/MessageFile.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString path = FuzzSupport::dataFolder() + QStringLiteral("/Messages.xml");
    FuzzSupport::placeFile(path, data, size);
    QDomDocument document;
    if (MessageFile::load(path, document))
        return 0;
    SignVariables variables;
    variables.exists = true;
    MessageComposer composer(0, variables, [](const QString&, const MarqueeError&) {});
    for (const auto kind :
        { MessageFile::EntryKind::Template, MessageFile::EntryKind::String, MessageFile::EntryKind::Alarm }) {
        const QDomNodeList entries = document.elementsByTagName(MessageFile::elementName(kind));
        for (int i = 0; i < entries.size(); ++i) {
            const QDomElement entry = entries.at(i).toElement();
            // Found by name the way a request finds it, then composed.
            const QDomNode first = entry.firstChild();
            if (!first.isNull())
                MessageFile::findEntry(document, kind, first.nodeValue());
            bool multiPage = false;
            if (kind == MessageFile::EntryKind::Template)
                composer.templateBody(entry, multiPage);
            else
                composer.textEntryBody(entry);
        }
    }
    return 0;
}
