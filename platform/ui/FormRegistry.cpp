#include "platform/ui/FormRegistry.h"

#include <QCoreApplication>

FormRegistry& FormRegistry::instance()
{
    static FormRegistry registry;
    return registry;
}

void FormRegistry::registerForm(const QString& name, Factory factory)
{
    m_factories.insert(name.toLower(), std::move(factory));
}

bool FormRegistry::isRegistered(const QString& name) const
{
    return m_factories.contains(name.toLower());
}

int FormRegistry::indexOf(const QString& name) const
{
    for (int i = 0; i < m_loaded.size(); ++i) {
        if (m_loaded[i].window && m_loaded[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QWidget* FormRegistry::loaded(const QString& name) const
{
    const int i = indexOf(name);
    return i < 0 ? nullptr : m_loaded[i].window.data();
}

QWidget* FormRegistry::form(const QString& name)
{
    if (QWidget* window = loaded(name))
        return window;
    const auto it = m_factories.constFind(name.toLower());
    if (it == m_factories.constEnd())
        return nullptr;
    // A window must not ask the registry for itself while it is being built.
    QWidget* window = (*it)();
    if (!window)
        return nullptr;
    if (window->objectName().isEmpty())
        window->setObjectName(name);
    // A title-bar close unloads the window, as it always did.
    window->setAttribute(Qt::WA_DeleteOnClose, true);
    m_loaded.append({ name, window });
    QObject::connect(window, &QObject::destroyed, [this, window] { forget(window); });
    return window;
}

void FormRegistry::forget(QWidget* window)
{
    for (int i = m_loaded.size() - 1; i >= 0; --i) {
        if (m_loaded[i].window.isNull() || m_loaded[i].window.data() == window)
            m_loaded.removeAt(i);
    }
}

bool FormRegistry::unload(const QString& name)
{
    const int i = indexOf(name);
    if (i < 0)
        return true;
    QPointer<QWidget> window = m_loaded[i].window;
    if (!window->close())
        return false;
    if (window) {
        // From here the name belongs to the next instance; the old one goes when
        // control returns to the event loop (it may be the caller's own window).
        forget(window);
        window->hide();
        window->deleteLater();
    }
    return true;
}

QStringList FormRegistry::loadedForms() const
{
    QStringList names;
    for (const Entry& entry : m_loaded) {
        if (entry.window)
            names.append(entry.name);
    }
    return names;
}

void FormRegistry::unloadAll()
{
    const QStringList names = loadedForms();
    for (auto it = names.crbegin(); it != names.crend(); ++it)
        unload(*it);
}

void FormRegistry::reset()
{
    unloadAll();
    const QList<Entry> refused = m_loaded;
    m_loaded.clear();
    for (const Entry& entry : refused)
        delete entry.window.data();
    m_factories.clear();
}
