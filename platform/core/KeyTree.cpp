#include "platform/core/KeyTree.h"

namespace {

bool needsEscape(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || u == 0x7F || u == u'%' || u == u'[' || u == u']' || u == u'=' || u == u';';
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

bool sameValue(const KeyStore::Value& a, const KeyStore::Value& b)
{
    if (a.type != b.type)
        return false;
    return a.type == KeyStore::Value::Type::Number ? a.number == b.number : a.text == b.text;
}

const QByteArray kGenerationPrefix = QByteArrayLiteral("; generation ");

} // namespace

QString KeyTree::escape(const QString& text)
{
    static const char hex[] = "0123456789ABCDEF";
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (needsEscape(c)) {
            out += QLatin1Char('%');
            out += QLatin1Char(hex[(c.unicode() >> 4) & 0xF]);
            out += QLatin1Char(hex[c.unicode() & 0xF]);
        } else {
            out += c;
        }
    }
    return out;
}

QString KeyTree::unescape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('%') && i + 2 < text.size()) {
            const int hi = hexDigit(text.at(i + 1));
            const int lo = hexDigit(text.at(i + 2));
            if (hi >= 0 && lo >= 0) {
                out += QChar(char16_t(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out += text.at(i);
    }
    return out;
}

QStringList KeyTree::splitPath(const QString& path)
{
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

QString KeyTree::foldedPath(const QStringList& parts)
{
    return parts.join(QLatin1Char('\\')).toCaseFolded();
}

quint64 KeyTree::generationOf(const QByteArray& head)
{
    if (!head.startsWith(kGenerationPrefix))
        return 0;
    qsizetype end = kGenerationPrefix.size();
    while (end < head.size() && head.at(end) >= '0' && head.at(end) <= '9')
        ++end;
    bool ok = false;
    const quint64 n = head.mid(kGenerationPrefix.size(), end - kGenerationPrefix.size()).toULongLong(&ok);
    return ok ? n : 0;
}

KeyTree KeyTree::parse(const QByteArray& bytes)
{
    KeyTree tree;
    tree.m_generation = generationOf(bytes);
    const QString text = QString::fromUtf8(bytes);
    Key* current = nullptr;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        QString line = text.mid(start, end - start);
        start = end + 1;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QStringList escapedParts = splitPath(line.mid(1, line.size() - 2));
            QStringList parts;
            for (const QString& part : escapedParts)
                parts << unescape(part);
            current = tree.ensureKey(parts.join(QLatin1Char('\\')));
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!current || eq < 0)
            continue; // a value outside any key, or a damaged line: not ours to guess
        const QString name = unescape(line.left(eq));
        const QString typed = line.mid(eq + 1);
        KeyStore::Value value;
        if (typed.startsWith(QLatin1String("n:"))) {
            bool ok = false;
            const qlonglong n = typed.mid(2).toLongLong(&ok);
            if (!ok || n < INT32_MIN || n > INT32_MAX)
                continue;
            value.type = KeyStore::Value::Type::Number;
            value.number = std::int32_t(n);
        } else if (typed.startsWith(QLatin1String("t:"))) {
            value.type = KeyStore::Value::Type::Text;
            value.text = unescape(typed.mid(2));
        } else {
            continue;
        }
        setValue(*current, name, value);
    }
    return tree;
}

QByteArray KeyTree::serialize() const
{
    QString out = QString::fromLatin1(kGenerationPrefix) + QString::number(m_generation) + QLatin1Char('\n');
    out += QStringLiteral("; Quadrivo key store (UTF-8; %XX stands for a character that ends a field)\n");
    for (const Key& key : m_keys) {
        QStringList parts = splitPath(key.path);
        for (QString& part : parts)
            part = escape(part);
        out += QLatin1Char('[') + parts.join(QLatin1Char('\\')) + QLatin1String("]\n");
        for (const NamedValue& v : key.values) {
            out += escape(v.name) + QLatin1Char('=');
            if (v.value.type == KeyStore::Value::Type::Number)
                out += QLatin1String("n:") + QString::number(v.value.number);
            else
                out += QLatin1String("t:") + escape(v.value.text);
            out += QLatin1Char('\n');
        }
    }
    return out.toUtf8();
}

const KeyTree::Key* KeyTree::findKey(const QString& path) const
{
    const QStringList parts = splitPath(path);
    if (parts.isEmpty())
        return nullptr;
    const auto it = m_index.constFind(foldedPath(parts));
    return it == m_index.constEnd() ? nullptr : &m_keys.at(*it);
}

KeyTree::Key* KeyTree::findKey(const QString& path)
{
    const QStringList parts = splitPath(path);
    return parts.isEmpty() ? nullptr : findKeyMutable(parts);
}

KeyTree::Key* KeyTree::findKeyMutable(const QStringList& parts)
{
    const auto it = m_index.constFind(foldedPath(parts));
    return it == m_index.constEnd() ? nullptr : &m_keys[*it];
}

bool KeyTree::keyExists(const QString& path) const
{
    return splitPath(path).isEmpty() || findKey(path) != nullptr;
}

KeyTree::Key* KeyTree::ensureKey(const QString& path)
{
    const QStringList parts = splitPath(path);
    if (parts.isEmpty())
        return nullptr;
    QString spelled;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QStringList prefix = parts.mid(0, i + 1);
        if (Key* existing = findKeyMutable(prefix)) {
            spelled = existing->path;
            continue;
        }
        spelled = spelled.isEmpty() ? parts.at(i) : spelled + QLatin1Char('\\') + parts.at(i);
        m_index.insert(foldedPath(prefix), m_keys.size());
        m_keys.append(Key { spelled, {}, {} });
    }
    return findKeyMutable(parts);
}

bool KeyTree::removeKey(const QString& path)
{
    const QStringList parts = splitPath(path);
    if (parts.isEmpty() || !findKeyMutable(parts))
        return false;
    const QString folded = foldedPath(parts);
    const QString folderPrefix = folded + QLatin1Char('\\');
    m_keys.removeIf([&](const Key& key) {
        const QString f = key.path.toCaseFolded();
        return f == folded || f.startsWith(folderPrefix);
    });
    rebuildIndex();
    return true;
}

void KeyTree::rebuildIndex()
{
    m_index.clear();
    for (qsizetype i = 0; i < m_keys.size(); ++i)
        m_index.insert(foldedPath(splitPath(m_keys.at(i).path)), i);
}

QStringList KeyTree::subkeyNames(const QString& path) const
{
    const QStringList parts = splitPath(path);
    const QString prefix = parts.isEmpty() ? QString() : foldedPath(parts) + QLatin1Char('\\');
    QStringList names;
    for (const Key& key : m_keys) {
        const QStringList keyParts = splitPath(key.path);
        if (keyParts.size() != parts.size() + 1)
            continue;
        if (prefix.isEmpty() || key.path.toCaseFolded().startsWith(prefix))
            names << keyParts.last();
    }
    return names;
}

const KeyTree::NamedValue* KeyTree::findValue(const Key& key, const QString& name)
{
    const auto it = key.valueIndex.constFind(name.toCaseFolded());
    return it == key.valueIndex.constEnd() ? nullptr : &key.values.at(*it);
}

bool KeyTree::setValue(Key& key, const QString& name, const KeyStore::Value& value)
{
    QString folded = name.toCaseFolded();
    const auto it = key.valueIndex.constFind(folded);
    if (it != key.valueIndex.constEnd()) {
        NamedValue& v = key.values[*it];
        if (sameValue(v.value, value))
            return false;
        v.value = value;
        return true;
    }
    key.valueIndex.insert(std::move(folded), key.values.size());
    key.values.append(NamedValue { name, value });
    return true;
}

bool KeyTree::removeValue(Key& key, const QString& name)
{
    const auto it = key.valueIndex.constFind(name.toCaseFolded());
    if (it == key.valueIndex.constEnd())
        return false;
    key.values.removeAt(*it);
    key.valueIndex.clear();
    for (qsizetype i = 0; i < key.values.size(); ++i)
        key.valueIndex.insert(key.values.at(i).name.toCaseFolded(), i);
    return true;
}
