#include "signctl/MessageFileScan.h"

#include "platform/core/Numbers.h"

#include <QDomNamedNodeMap>

namespace MessageFileScan {
namespace {

using MessageFile::LoadFailure;

constexpr char16_t MarkBase = 0xFDD0;
constexpr char16_t MarkLast = 0xFDEF;

// The codes XML refuses even as references; code 0 stays refused.
bool needsMark(char32_t code)
{
    return code >= 1 && code <= 31 && code != 9 && code != 10 && code != 13;
}

bool isMark(char32_t code)
{
    return code >= MarkBase && code <= MarkLast;
}

class Scanner {
public:
    explicit Scanner(const QString& in)
        : m_in(in)
        , m_n(in.size())
    {
        m_out.reserve(m_n);
    }

    std::variant<Prepared, LoadFailure> run()
    {
        while (m_i < m_n) {
            if (at(m_i) != u'<') {
                keptText();
                continue;
            }
            if (startsWith(u"<!--"))
                keptMarkup(4, u"-->");
            else if (startsWith(u"<![CDATA["))
                keptMarkup(9, u"]]>");
            else if (startsWith(u"<?"))
                keptMarkup(2, u"?>");
            else if (startsWith(u"<!DOCTYPE")) {
                if (!doctype())
                    return refusal(QStringLiteral("The file holds a DTD; a message file has none."));
            } else if (startsWith(u"<!")) {
                // Nothing else may start so: the parser stops here with its own words.
                break;
            } else if (startsWith(u"</")) {
                copyThrough(u'>');
                --m_depth;
            } else if (const auto failure = startTag()) {
                return *failure;
            }
        }
        m_out.append(QStringView(m_in).mid(m_i));
        // A file that already holds the stand-ins could not be told apart from the codes:
        // the parser then reads it as written, and refuses the codes with its own words.
        if (m_ambiguous)
            return Prepared { m_in, false };
        return Prepared { m_out, m_marked };
    }

private:
    char16_t at(qsizetype i) const { return i < m_n ? m_in.at(i).unicode() : char16_t(0); }

    bool startsWith(QStringView what) const { return QStringView(m_in).mid(m_i).startsWith(what); }

    void put(char32_t code)
    {
        if (needsMark(code)) {
            m_out += QChar(char16_t(MarkBase + code));
            m_marked = true;
            return;
        }
        if (isMark(code))
            m_ambiguous = true;
        m_out += QChar(char16_t(code));
    }

    // One character of text or of an attribute value, where references are expanded.
    void keptText()
    {
        if (at(m_i) == u'&' && at(m_i + 1) == u'#' && reference())
            return;
        put(at(m_i++));
    }

    // A character reference at m_i: one to a control code is replaced by its stand-in.
    // False leaves anything else to the parser.
    bool reference()
    {
        const bool hex = at(m_i + 2) == u'x';
        qsizetype j = m_i + (hex ? 3 : 2);
        const qsizetype digitsStart = j;
        char32_t code = 0;
        for (; j < m_n; ++j) {
            const int digit = Numbers::hexDigitValue(m_in.at(j));
            if (digit < 0 || digit >= (hex ? 16 : 10))
                break;
            // Past the last code point the value no longer matters; it must not wrap.
            code = qMin<char32_t>(code * (hex ? 16 : 10) + char32_t(digit), 0x110000);
        }
        if (j == digitsStart || at(j) != u';')
            return false;
        if (isMark(code))
            m_ambiguous = true;
        if (!needsMark(code))
            return false;
        put(code);
        m_i = j + 1;
        return true;
    }

    // A comment, CDATA section or processing instruction: no references, but raw control
    // codes in it are text the sign may show.
    void keptMarkup(qsizetype openLength, QStringView close)
    {
        m_out.append(QStringView(m_in).mid(m_i, openLength));
        m_i += openLength;
        qsizetype end = m_in.indexOf(close, m_i);
        end = end < 0 ? m_n : end + close.size();
        while (m_i < end)
            put(at(m_i++));
    }

    void copyThrough(char16_t last)
    {
        qsizetype end = m_in.indexOf(QChar(last), m_i);
        end = end < 0 ? m_n : end + 1;
        m_out.append(QStringView(m_in).mid(m_i, end - m_i));
        m_i = end;
    }

    // A DOCTYPE naming its root and perhaps an outside DTD, which is never read, is
    // copied; false for one with an internal subset.
    bool doctype()
    {
        char16_t quote = 0;
        for (qsizetype j = m_i; j < m_n; ++j) {
            const char16_t c = at(j);
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == u'"' || c == u'\'') {
                quote = c;
            } else if (c == u'[') {
                m_i = j;
                return false;
            } else if (c == u'>') {
                m_out.append(QStringView(m_in).mid(m_i, j + 1 - m_i));
                m_i = j + 1;
                return true;
            }
        }
        m_out.append(QStringView(m_in).mid(m_i));
        m_i = m_n;
        return true;
    }

    // Every attribute has one "=" outside the quoted values; a tag not well formed, whose
    // count may be higher, is refused by the parser anyway.
    std::optional<LoadFailure> startTag()
    {
        int attributes = 0;
        char16_t quote = 0;
        char16_t previous = 0;
        m_out += QLatin1Char('<');
        ++m_i;
        while (m_i < m_n) {
            const char16_t c = at(m_i);
            if (quote) {
                if (c == quote)
                    quote = 0;
                else {
                    keptText();
                    continue;
                }
            } else if (c == u'"' || c == u'\'') {
                quote = c;
            } else if (c == u'=') {
                if (++attributes > MessageFile::MaxAttributes)
                    return refusal(
                        QStringLiteral("An element has more than %1 attributes.").arg(MessageFile::MaxAttributes));
            } else if (c == u'>') {
                m_out += QChar(c);
                ++m_i;
                if (previous != u'/' && ++m_depth > MessageFile::MaxElementDepth)
                    return refusal(
                        QStringLiteral("Elements are nested deeper than %1 levels.").arg(MessageFile::MaxElementDepth));
                return std::nullopt;
            }
            m_out += QChar(c);
            previous = c;
            ++m_i;
        }
        return std::nullopt;
    }

    // Lines as the parser counts them: a line feed, a carriage return, or both together.
    LoadFailure refusal(const QString& reason) const
    {
        int line = 1;
        for (qsizetype j = 0; j < m_i && j < m_n; ++j) {
            const char16_t c = at(j);
            if (c == u'\n' || (c == u'\r' && at(j + 1) != u'\n'))
                ++line;
        }
        return LoadFailure { LoadFailure::NotWellFormed, line, reason };
    }

    const QString& m_in;
    const qsizetype m_n;
    QString m_out;
    qsizetype m_i = 0;
    int m_depth = 0;
    bool m_marked = false;
    bool m_ambiguous = false;
};

} // namespace

QString restoredControls(QString value)
{
    for (QChar& c : value)
        if (isMark(c.unicode()))
            c = QChar(char16_t(c.unicode() - MarkBase));
    return value;
}

namespace {

bool holdsMark(const QString& value)
{
    for (const QChar c : value)
        if (isMark(c.unicode()))
            return true;
    return false;
}

void restoreValue(QDomNode node)
{
    const QString value = node.nodeValue();
    if (holdsMark(value))
        node.setNodeValue(restoredControls(value));
}

} // namespace

std::variant<Prepared, LoadFailure> prepare(const QString& text)
{
    return Scanner(text).run();
}

void restoreControls(QDomDocument& document)
{
    // In document order without recursion; the depth is limited, but this needs no stack.
    QDomNode node = document.firstChild();
    while (!node.isNull()) {
        if (node.isElement()) {
            const QDomNamedNodeMap attributes = node.attributes();
            for (int i = 0; i < attributes.count(); ++i)
                restoreValue(attributes.item(i));
        } else {
            restoreValue(node);
        }
        if (!node.firstChild().isNull()) {
            node = node.firstChild();
            continue;
        }
        while (!node.isNull() && node.nextSibling().isNull())
            node = node.parentNode();
        if (!node.isNull())
            node = node.nextSibling();
    }
}

} // namespace MessageFileScan
