/*
 * Walks an entry's XML from templateBody or textEntryBody down to its TEXT and VARIABLE nodes and
 * joins the sign codes on the way back up. The Parse routines work inside guarded, so a
 * ComposeFailure stops at the nearest one. content handles mixed text and elements and calls the
 * TEXT routines again for nested ones, while m_textDepth counts the levels. ParseVariableTag fills
 * the caller's variable table, so the order in which elements are met decides the labels.
 */
#include "signctl/MessageComposer.h"

#include "platform/core/Numbers.h"
#include "signctl/NimbrelProtocol.h"
#include "signctl/SignText.h"

#include "signctl/MessageFile.h"

#include <QDomNodeList>
#include <QScopeGuard>

using namespace mNimbrelProtocolRoutines;

namespace {

const QString LibraryName = QStringLiteral("QWBMarqueeControl");

// A failure that ends the routine it happens in.
struct ComposeFailure {
    MarqueeError error;
};

[[noreturn]] void fail(std::int32_t number, const QString& description)
{
    throw ComposeFailure { MarqueeError { number, description, LibraryName } };
}

// Element names inside PAGE, LINE, ROTATELINE and TEXT are matched without their
// namespace prefix.
QString localName(const QDomNode& node)
{
    if (!node.isElement())
        return QString();
    const QString name = node.nodeName();
    // For "x:LINE" the colon is at 1 and the name starts at 2, giving "LINE"; without a colon
    // lastIndexOf gives -1, so the whole name is kept.
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

// The value of a node that is not a TEXT or VARIABLE: text, CDATA, comments and
// processing instructions give their text; an element has none.
QByteArray valueOf(const QDomNode& node)
{
    // An element other than TEXT or VARIABLE ends here, so a stray tag inside a TEXT costs that
    // whole TEXT and not just the tag.
    if (node.isElement() || node.nodeValue().isNull())
        fail(94, QStringLiteral("Invalid use of Null"));
    return SignText::toSignBytes(node.nodeValue());
}

QString attributeOr(const QDomElement& element, const QString& name, const QString& fallback)
{
    return element.hasAttribute(name) ? element.attribute(name) : fallback;
}

} // namespace

MessageComposer::MessageComposer(std::uint8_t marqueeType, SignVariables& variables, Trap trap)
    : m_type(marqueeType)
    , m_variables(variables)
    , m_trap(std::move(trap))
{
}

QByteArray MessageComposer::guarded(const QString& procedure, const std::function<QByteArray()>& body)
{
    // What the body had joined so far is lost with its local buffer, but rows it already added to
    // the variable table stay, along with their labels. Other exception types pass through.
    try {
        return body();
    } catch (const ComposeFailure& failure) {
        if (m_trap)
            m_trap(procedure, failure.error);
        return QByteArray();
    }
}

QByteArray MessageComposer::templateBody(const QDomElement& entry, bool& multiPage)
{
    QByteArray body;
    // Only a missing type means single page; type="" is present, differs from "multipage" and
    // gives an empty body. LINE and PAGE are compared with their prefix here, so "x:LINE" directly
    // under the entry is skipped.
    if (!entry.hasAttribute(QStringLiteral("type"))) {
        multiPage = false;
        body = GetSinglePageStart(m_type);
        for (QDomElement line = entry.firstChildElement(); !line.isNull(); line = line.nextSiblingElement())
            if (line.nodeName() == QLatin1String("LINE"))
                body += ParseLineTag(line);
        return body;
    }
    if (entry.attribute(QStringLiteral("type")) != QLatin1String("multipage"))
        return body;
    multiPage = true;
    for (QDomElement page = entry.firstChildElement(); !page.isNull(); page = page.nextSiblingElement()) {
        if (page.nodeName() != QLatin1String("PAGE"))
            continue;
        body += GetPageStart(m_type);
        // A page without a hold time shows only its start code.
        if (page.hasAttribute(QStringLiteral("holdtime")))
            body += ParsePageTag(page, page.attribute(QStringLiteral("holdtime")));
    }
    return body;
}

QByteArray MessageComposer::textEntryBody(const QDomElement& entry)
{
    QByteArray body;
    for (QDomElement text = entry.firstChildElement(); !text.isNull(); text = text.nextSiblingElement())
        if (text.nodeName() == QLatin1String("TEXT"))
            body += ParseTextTag(text);
    return body;
}

QByteArray MessageComposer::ParsePageTag(const QDomElement& page, const QString& holdTime)
{
    return guarded(QStringLiteral("ParseLineTag"), [&] {
        QByteArray out = holdTime == QLatin1String("0") ? QByteArray("\x09") : GetSpeedCode(holdTime);
        for (QDomElement child = page.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            const QString name = localName(child);
            if (name == QLatin1String("LINE"))
                out += ParseLineTag(child);
            else if (name == QLatin1String("ROTATELINE"))
                out += ParseRotateLineTag(child);
        }
        return out;
    });
}

QByteArray MessageComposer::ParseLineTag(const QDomElement& line)
{
    return guarded(QStringLiteral("ParseLineTag"), [&] {
        QByteArray out;
        // Text lying directly in the LINE, such as the indentation between tags, has an empty
        // localName and is dropped. Names must be upper case here, while content also takes
        // "text".
        for (QDomNode child = line.firstChild(); !child.isNull(); child = child.nextSibling()) {
            const QString name = localName(child);
            if (name == QLatin1String("TEXT"))
                out += ParseTemplateTextTag(child.toElement());
            else if (name == QLatin1String("VARIABLE"))
                out += ParseVariableTag(child.toElement());
        }
        // Added after the loop, so an empty LINE still gives its line end.
        return out + '\x0D';
    });
}

QByteArray MessageComposer::content(const QDomElement& parent, TextKind nested)
{
    // Checked before the count goes up, so a refused level leaves it alone. Sixty-four nested
    // TEXTs enter at depths 0 to 63; the next finds 64 and fails inside its own guarded call, and
    // its parent goes on with the following child.
    if (m_textDepth >= MaxTextNesting)
        throw ComposeFailure { MarqueeError::own(
            QStringLiteral("TEXT elements are nested deeper than %1 levels.").arg(MaxTextNesting)) };
    ++m_textDepth;
    // Runs on a throw as well; otherwise each failed TEXT would leave the count one too high and
    // later siblings would reach the limit early.
    const auto leave = qScopeGuard([this] { --m_textDepth; });
    QByteArray out;
    for (QDomNode child = parent.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QString name = localName(child).toUpper();
        // The kind is passed down from the caller: a TEXT nested under a template takes colour and
        // font only, while one nested in a STRING or ALARM also takes speed and a mode or special
        // effect.
        if (name == QLatin1String("TEXT"))
            out += nested == TextKind::Template ? ParseTemplateTextTag(child.toElement())
                                                : ParseTextTag(child.toElement());
        else if (name == QLatin1String("VARIABLE"))
            out += ParseVariableTag(child.toElement());
        else
            out += valueOf(child);
    }
    // 04h ends a packet; SignText already blanked it in text, this keeps it out for good.
    out.replace('\x04', ' ');
    return out;
}

QByteArray MessageComposer::ParseRotateLineTag(const QDomElement& rotateLine)
{
    return guarded(QStringLiteral("ParseRotateLineTag"), [&] {
        const QString color = attributeOr(rotateLine, QStringLiteral("color"), QStringLiteral("AutoColor"));
        const QString font = attributeOr(rotateLine, QStringLiteral("font"), QStringLiteral("S7"));
        const QByteArray text = content(rotateLine, TextKind::Template);
        return GetModeCode(QStringLiteral("rotate"), QStringLiteral("bottom")) + GetColorCode(color) + GetFontCode(font)
            + text;
    });
}

QByteArray MessageComposer::ParseTemplateTextTag(const QDomElement& text)
{
    return guarded(QStringLiteral("ParseTemplateTextTag"), [&] {
        const QString color = attributeOr(text, QStringLiteral("color"), QStringLiteral("AutoColor"));
        const QString font = attributeOr(text, QStringLiteral("font"), QStringLiteral("S7"));
        const QByteArray inner = content(text, TextKind::Template);
        return GetColorCode(color) + GetFontCode(font) + inner;
    });
}

QByteArray MessageComposer::ParseTextTag(const QDomElement& text)
{
    return guarded(QStringLiteral("ParseTextTag"), [&] {
        const QString color = attributeOr(text, QStringLiteral("color"), QStringLiteral("autocolor"));
        const QString font = attributeOr(text, QStringLiteral("font"), QStringLiteral("S7"));
        const QString speed = attributeOr(text, QStringLiteral("speed"), QStringLiteral("3"));
        QString special;
        QString mode;
        // A special effect, even an empty one, leaves the mode unread.
        if (text.hasAttribute(QStringLiteral("special")))
            special = text.attribute(QStringLiteral("special"));
        else
            mode = text.attribute(QStringLiteral("mode"));
        const QString position = attributeOr(text, QStringLiteral("position"), QStringLiteral("FILL"));
        const QByteArray inner = content(text, TextKind::Entry);
        // The mode or special code is prepended afterwards and so leads. A TEXT with only
        // mode="rotate" gives the mode code with position FILL, then speed 3, autocolor, font S7
        // and its content; with neither attribute the bytes start at the speed code.
        QByteArray out = GetSpeedCode(speed) + GetColorCode(color) + GetFontCode(font) + inner;
        if (!special.isEmpty())
            out.prepend(GetSpecialCode(special, position));
        else if (!mode.isEmpty())
            out.prepend(GetModeCode(mode, position));
        return out;
    });
}

std::int16_t MessageComposer::variableWidth(const QDomElement& variable) const
{
    // Zero stands for no fixed width: updateVariableRows then sends the value without cutting or
    // padding it. A negative max_len such as -5 also becomes 0.
    if (!variable.hasAttribute(QStringLiteral("max_len")))
        return 0;
    std::int16_t width = 0;
    switch (Numbers::classicInteger(variable.attribute(QStringLiteral("max_len")), width)) {
    case Numbers::Conversion::TypeMismatch:
        fail(13, QStringLiteral("Type mismatch"));
    case Numbers::Conversion::Overflow:
        fail(6, QStringLiteral("Overflow"));
    case Numbers::Conversion::Done:
        break;
    }
    return width < 0 ? std::int16_t(0) : width;
}

QByteArray MessageComposer::ParseVariableTag(const QDomElement& variable)
{
    return guarded(QStringLiteral("ParseVariableTag"), [&] {
        // The checks that can fail come before the table is touched, so a refused VARIABLE uses up
        // neither a row nor a label.
        const std::int16_t width = variableWidth(variable);
        const QDomNode first = variable.firstChild();
        if (first.isNull())
            fail(91, QStringLiteral("Object variable or With block variable not set"));
        if (first.isElement() || first.nodeValue().isNull())
            fail(94, QStringLiteral("Invalid use of Null"));
        const QString name = first.nodeValue();
        SignVariables& table = m_variables;
        if (table.exists && (table.nextLabel > SignVariables::LastLabel || table.count >= SignVariables::MaxVariables))
            throw ComposeFailure { MarqueeError::own(
                QStringLiteral("Variable maximum has been reached.  Cannot process variable: ") + name) };
        if (!table.exists)
            fail(9, QStringLiteral("Subscript out of range"));
        // A repeated name gets another row with its own label; updateVariableRows goes through
        // every row whose name matches.
        SignVariable& row = table.rows[std::size_t(table.count)];
        row.name = name;
        row.value.clear();
        row.label = QChar(table.nextLabel);
        row.width = QString::number(width);
        ++table.nextLabel;
        ++table.count;
        // The text carries only this reference, 10h and the label; updateVariableRows later sends
        // the value as a string file under the same label.
        QByteArray call("\x10");
        call += char(row.label.at(0).unicode());
        return call;
    });
}

QByteArray composeMessageFile(const QByteArray& fileBytes)
{
    QDomDocument document;
    if (MessageFile::parse(fileBytes, document))
        return QByteArray();
    QByteArray out;
    bool multiPage = false;
    // The kinds are taken one after another, so a STRING that stands before a TEMPLATE in the file
    // still comes after it in the output; document order holds within a kind.
    for (const auto kind :
        { MessageFile::EntryKind::Template, MessageFile::EntryKind::String, MessageFile::EntryKind::Alarm }) {
        MessageFile::findEntry(document, kind, QString());
        const QDomNodeList entries = document.elementsByTagName(MessageFile::elementName(kind));
        for (int i = 0; i < entries.size(); ++i) {
            SignVariables variables;
            variables.reset();
            MessageComposer composer(0, variables, {});
            const QDomElement entry = entries.at(i).toElement();
            out += kind == MessageFile::EntryKind::Template ? composer.templateBody(entry, multiPage)
                                                            : composer.textEntryBody(entry);
        }
    }
    return out;
}
