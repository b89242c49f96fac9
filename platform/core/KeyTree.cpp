/*
 * Turns the text of a key store into a tree of keys and values and back, and answers lookups and
 * edits by backslash-separated path. The keys lie in one flat list, each naming its parent by
 * position, and a hash from parent position and case-folded part leads down the tree one part at a
 * time. Parsing builds the tree through ensureKey and setValue, the same methods that edit it, so
 * the hashes stay in step with the lists. Positions and key pointers hold only until the list
 * changes: ensureKey may move the keys, and removeKey renumbers them.
 */
#include "platform/core/KeyTree.h"

namespace {

// The percent sign is in the set because it opens an escape: left bare, the text "%41" would read
// back as "A". Every character here lies below 0x80, so two hex digits are enough.
bool needsEscape(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || u == 0x7F || u == u'%' || u == u'[' || u == u']' || u == u'=' || u == u';';
}

// The -1 lets unescape tell a real escape from a stray percent sign.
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

// Only the field that the type selects is compared, so a leftover in the other one cannot make
// equal values look changed.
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
            // High four bits first: "=" is 0x3D and becomes "%3D".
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
        // Two hex digits must follow: "%4" at the end of the text, or "%ZZ", is copied as it
        // stands.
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
    // Dropping empty parts makes "\A\\B\" and "A\B" one path, and gives an empty list for the
    // root.
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

// Reads digits up to the first other byte. No prefix, no digits or a number past 64 bits gives 0.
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

// A repeated key line adds to the same key, and of two values whose names differ only in case the
// later one wins, under the first spelling.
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
            QStringList parts = splitPath(line.mid(1, line.size() - 2));
            for (QString& part : parts)
                part = unescape(part);
            // Null for "[]" and for a key deeper than the registry holds: the values
            // that follow then belong to no key and are skipped with it.
            current = tree.ensureKey(parts.join(QLatin1Char('\\')));
            continue;
        }
        // The first "=" ends the name, since escape writes one inside a name as "%3D".
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!current || eq < 0)
            continue; // a value outside any key, or a damaged line: not ours to guess
        const QString name = unescape(line.left(eq));
        const QString typed = line.mid(eq + 1);
        KeyStore::Value value;
        if (typed.startsWith(QLatin1String("n:"))) {
            bool ok = false;
            // Read as 64 bits first, so that 2147483648 is seen to be out of range and its line
            // skipped instead of wrapped.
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
    // The generation must come first, since generationOf looks for its prefix at the very start of
    // the bytes.
    QString out = QString::fromLatin1(kGenerationPrefix) + QString::number(m_generation) + QLatin1Char('\n');
    out += QStringLiteral("; Quadrivo key store (UTF-8; %XX stands for a character that ends a field)\n");
    // A key without values still gets its line, so it survives being written and parsed again.
    for (const Key& key : m_keys) {
        QStringList parts = partsOf(key);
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

// Starts at -1, the root's position, and makes one hash lookup per part. An empty list therefore
// gives -1 too, the same as a missing key, so keyExists and subkeyNames test for the root
// themselves.
qsizetype KeyTree::indexOf(const QStringList& parts) const
{
    qsizetype at = -1;
    for (const QString& part : parts) {
        const auto it = m_children.constFind(Child { at, part.toCaseFolded() });
        if (it == m_children.constEnd())
            return -1;
        at = *it;
    }
    return at;
}

const KeyTree::Key* KeyTree::findKey(const QString& path) const
{
    const qsizetype at = indexOf(splitPath(path));
    return at < 0 ? nullptr : &m_keys.at(at);
}

KeyTree::Key* KeyTree::findKey(const QString& path)
{
    const qsizetype at = indexOf(splitPath(path));
    return at < 0 ? nullptr : &m_keys[at];
}

bool KeyTree::keyExists(const QString& path) const
{
    const QStringList parts = splitPath(path);
    return parts.isEmpty() || indexOf(parts) >= 0;
}

KeyTree::Key* KeyTree::ensureKey(const QString& path)
{
    const QStringList parts = splitPath(path);
    // The depth is checked before anything is added, so a refused path leaves no parents behind.
    if (parts.isEmpty() || parts.size() > MaxDepth)
        return nullptr;
    qsizetype at = -1;
    // With A at position 0, "a\B" finds A despite the case, then appends B with parent 0. Adding
    // parents first keeps them ahead of their subkeys, which removeKey relies on.
    for (const QString& part : parts) {
        Child child { at, part.toCaseFolded() };
        if (const auto it = m_children.constFind(child); it != m_children.constEnd()) {
            at = *it;
            continue;
        }
        m_keys.append(Key { part, at, {}, {} });
        at = m_keys.size() - 1;
        m_children.insert(std::move(child), at);
    }
    // Taken only after the loop, because each append may move the list's storage.
    return &m_keys[at];
}

// Climbs by parent position, so the key must belong to this tree. Parents have smaller positions,
// so the climb ends at a key directly under the root.
QStringList KeyTree::partsOf(const Key& key) const
{
    QStringList parts;
    for (const Key* k = &key;; k = &m_keys.at(k->parent)) {
        parts.prepend(k->name);
        if (k->parent < 0)
            break;
    }
    return parts;
}

QString KeyTree::pathOf(const Key& key) const
{
    return partsOf(key).join(QLatin1Char('\\'));
}

bool KeyTree::removeKey(const QString& path)
{
    const qsizetype target = indexOf(splitPath(path));
    if (target < 0)
        return false;
    // Parents come first, so one pass in file order sees every subkey's parent go before it.
    QList<qsizetype> moved(m_keys.size(), -1);
    QList<Key> kept;
    // Each entry of moved is a key's new position, or -1 when it goes. With A, A\B, C and C\D,
    // removing A gives -1, -1, 0, 1, and the parent of D changes from 2 to 0.
    for (qsizetype i = 0; i < m_keys.size(); ++i) {
        Key key = m_keys.at(i);
        if (i == target || (key.parent >= 0 && moved.at(key.parent) < 0))
            continue;
        moved[i] = kept.size();
        key.parent = key.parent < 0 ? -1 : moved.at(key.parent);
        kept.append(std::move(key));
    }
    m_keys = std::move(kept);
    // Positions behind the removed key have shifted, so the lookup hash is built anew.
    m_children.clear();
    for (qsizetype i = 0; i < m_keys.size(); ++i)
        m_children.insert(Child { m_keys.at(i).parent, m_keys.at(i).name.toCaseFolded() }, i);
    return true;
}

QStringList KeyTree::subkeyNames(const QString& path) const
{
    const QStringList parts = splitPath(path);
    const qsizetype at = parts.isEmpty() ? -1 : indexOf(parts);
    QStringList names;
    // A missing key must return here: its -1 is also the parent of the top-level keys, which the
    // scan would then list.
    if (!parts.isEmpty() && at < 0)
        return names;
    for (const Key& key : m_keys) {
        if (key.parent == at)
            names << key.name;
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
    // The size before the append is the position the new value will take, so the index entry goes
    // in first.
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
    // Later values have moved down one place, so their stored positions are wrong until the index
    // is rebuilt.
    key.valueIndex.clear();
    for (qsizetype i = 0; i < key.values.size(); ++i)
        key.valueIndex.insert(key.values.at(i).name.toCaseFolded(), i);
    return true;
}
