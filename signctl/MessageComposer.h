#pragma once
// Composes the entries of the message file into sign codes, and registers the VARIABLE
// fields it meets in the variable table.
//
// Each routine takes one element and returns its composed bytes. A failure inside a
// routine ends that routine only: it is handed to the trap with the routine's log
// procedure and the routine gives empty bytes, so one bad TEXT or VARIABLE loses only
// itself and its parent goes on with the next child.
//
// Text from the file reaches the bytes through SignText: one Windows-1252 byte per
// character ("?" for the rest) and the frame bytes NUL, SOH, STX and EOT as blanks.
// Attribute values only ever pick codes from the protocol's tables.
#include "signctl/ErrorLog.h"
#include "signctl/LumarollExport.h"
#include "signctl/SignVariables.h"

#include <QByteArray>
#include <QDomElement>
#include <QString>
#include <cstdint>
#include <functional>

class LUMAROLL_EXPORT MessageComposer {
public:
    using Trap = std::function<void(const QString& procedure, const MarqueeError& error)>;

    // A TEXT nested deeper fails where the limit is passed: each level composes inside its
    // parent's call, and a hostile file must not exhaust the stack.
    static constexpr int MaxTextNesting = 64;

    MessageComposer(std::uint8_t marqueeType, SignVariables& variables, Trap trap);

    // The body of a TEMPLATE: single-page (no `type`), multipage (`type` exactly
    // "multipage"), or nothing for any other type. Sets multiPage for the first two and
    // leaves it for the third.
    QByteArray templateBody(const QDomElement& entry, bool& multiPage);
    // The body of a STRING or ALARM: its TEXT children, joined.
    QByteArray textEntryBody(const QDomElement& entry);

    QByteArray ParseLineTag(const QDomElement& line);
    QByteArray ParsePageTag(const QDomElement& page, const QString& holdTime);
    QByteArray ParseRotateLineTag(const QDomElement& rotateLine);
    QByteArray ParseTemplateTextTag(const QDomElement& text);
    QByteArray ParseTextTag(const QDomElement& text);
    QByteArray ParseVariableTag(const QDomElement& variable);

private:
    enum class TextKind { Template, Entry };
    QByteArray content(const QDomElement& parent, TextKind nested);
    QByteArray guarded(const QString& procedure, const std::function<QByteArray()>& body);
    std::int16_t variableWidth(const QDomElement& variable) const;

    std::uint8_t m_type;
    SignVariables& m_variables;
    Trap m_trap;
    int m_textDepth = 0;
};

// Everything the control makes of a message file's bytes: the checks and the parse of a
// display request, the lookup, then every TEMPLATE, STRING and ALARM composed in document
// order, each with a fresh variable table. Empty when the file is refused. The one call
// for fuzzing the reader and composer.
LUMAROLL_EXPORT QByteArray composeMessageFile(const QByteArray& fileBytes);
