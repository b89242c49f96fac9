#pragma once
// The keys and values of one key-store file, and the file's text form.
//
// Text form (UTF-8), one line each:
//   [Software\Pavoran7]          a key; "\" separates the parts of its path
//   sendkeypress=n:1             a 32-bit number
//   position=t:any text          a text
// Characters that would end a field ("%", "[", "]", "=", ";" and control characters such
// as line ends) are written as "%" and two hex digits, so a value may hold any text.
// Lines starting with ";" are comments. Parents of every key are always present.
// A key deeper than MaxDepth parts is a damaged line: it and the values under it are skipped.
// The first line, "; generation <n>", numbers the version of the file (see KeyStore.cpp);
// being a comment, it is passed over by readers that do not know it.
#include "platform/core/KeyStore.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class KeyTree {
public:
    struct NamedValue {
        QString name;
        KeyStore::Value value;
    };
    // A key holds only its own part of the path, so a deep key and its ancestors cost
    // memory linear in the path's length.
    struct Key {
        QString name; // the first spelling of this part of the path
        qsizetype parent = -1; // position of the parent key; -1 under the root
        QList<NamedValue> values; // in file order; changed only through setValue/removeValue
        QHash<QString, qsizetype> valueIndex; // case-folded name -> position in values
    };

    // The deepest key the registry holds (parts of the path).
    static constexpr qsizetype MaxDepth = 512;

    static KeyTree parse(const QByteArray& text);
    QByteArray serialize() const;
    // The version number the file carries in its first line; 0 when it has none.
    quint64 generation() const { return m_generation; }
    void setGeneration(quint64 generation) { m_generation = generation; }
    // The generation from the first bytes of a file (a short read of its start suffices).
    static quint64 generationOf(const QByteArray& head);

    // Key paths are given as written by callers ("Software\Pavoran7", extra "\" ignored).
    // The empty path is the root, which always exists and holds no values.
    bool keyExists(const QString& path) const;
    const Key* findKey(const QString& path) const;
    Key* findKey(const QString& path);
    // Creates the key and its parents; existing parts keep their spelling.
    // Null for the root, which holds no values, and for a path deeper than MaxDepth.
    Key* ensureKey(const QString& path);
    // The key's full path, with the first spelling of every part.
    QString pathOf(const Key& key) const;
    // Removes the key, its values and subkeys; false when it did not exist (or is the root).
    bool removeKey(const QString& path);
    QStringList subkeyNames(const QString& path) const;

    static const NamedValue* findValue(const Key& key, const QString& name);
    // Sets the value, keeping the first spelling of its name; false when nothing changed.
    static bool setValue(Key& key, const QString& name, const KeyStore::Value& value);
    static bool removeValue(Key& key, const QString& name);

    static QString escape(const QString& text);
    static QString unescape(const QString& text);

private:
    static QStringList splitPath(const QString& path);
    qsizetype indexOf(const QStringList& parts) const; // -1 when missing
    QStringList partsOf(const Key& key) const;

    // A key as its parent knows it: the parent's position (-1 for the root) and the
    // case-folded part.
    struct Child {
        qsizetype parent;
        QString part;
        bool operator==(const Child&) const = default;
        friend size_t qHash(const Child& child, size_t seed = 0) { return qHashMulti(seed, child.parent, child.part); }
    };

    QList<Key> m_keys; // in file order; a parent always comes before its subkeys
    QHash<Child, qsizetype> m_children; // -> position in m_keys
    quint64 m_generation = 0;
};
