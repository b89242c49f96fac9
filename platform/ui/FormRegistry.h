#pragma once
// The program's windows by name, created on first use and unloaded by name, as the
// game's windows were written to expect: touching a window loads it, unloading runs
// its own unload steps (its closeEvent) and destroys it, and the next touch makes a
// fresh one. A window closed from its title bar is unloaded too.
//
// One registry per program; everything runs on the user-interface thread.
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class FormRegistry {
public:
    using Factory = std::function<QWidget*()>;

    static FormRegistry& instance();

    // Tells the registry how to make a window. A name registered again replaces the
    // maker; a window already loaded stays as it is.
    void registerForm(const QString& name, Factory factory);
    bool isRegistered(const QString& name) const;

    // The window, loaded now when it is not loaded yet; nullptr for an unknown name.
    QWidget* form(const QString& name);
    template <class T> T* form(const QString& name) { return dynamic_cast<T*>(form(name)); }
    // The window when it is loaded, without loading it.
    QWidget* loaded(const QString& name) const;
    bool isLoaded(const QString& name) const { return loaded(name) != nullptr; }

    // Unloads the window: its closeEvent runs (its unload steps) and, unless it refused,
    // it is destroyed. True when the window is unloaded or was not loaded.
    bool unload(const QString& name);

    // Names of the loaded windows in the order they were loaded (the Forms collection).
    QStringList loadedForms() const;
    // Unloads every loaded window, the latest loaded first; the ones that refuse stay.
    void unloadAll();

    // Forgets every maker and unloads every window (tests).
    void reset();

private:
    struct Entry {
        QString name;
        QPointer<QWidget> window;
    };
    void forget(QWidget* window);
    int indexOf(const QString& name) const;

    QHash<QString, Factory> m_factories; // key: name in lower case
    QList<Entry> m_loaded; // in load order
};
