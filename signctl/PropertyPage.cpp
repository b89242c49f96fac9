#include "signctl/PropertyPage.h"

#include "platform/core/Twips.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/MessageBoxes.h"
#include "signctl/Marquee.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

// Watches one box for the events its page handles: focus in and out, typed keys.
class PropertyPageBoxWatcher final : public QObject {
public:
    explicit PropertyPageBoxWatcher(QLineEdit* box)
        : QObject(box)
        , m_box(box)
    {
        box->installEventFilter(this);
    }

    // A box that is being destroyed loses the focus too; nothing must answer that.
    void stop() { m_box->removeEventFilter(this); }

    std::function<std::int16_t(std::int16_t)> filter;
    std::function<void()> lostFocus;
    bool selectAll = false;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_box)
            return false;
        switch (event->type()) {
        case QEvent::FocusIn:
            // After the click that gave the focus has placed the cursor.
            if (selectAll)
                QTimer::singleShot(0, m_box, [box = m_box] { box->selectAll(); });
            break;
        case QEvent::FocusOut:
            if (lostFocus)
                lostFocus();
            break;
        case QEvent::KeyPress:
            return filter && filtered(static_cast<QKeyEvent*>(event));
        default:
            break;
        }
        return false;
    }

private:
    bool filtered(QKeyEvent* event)
    {
        // Tab moves the focus; keys that type no character are not the filter's business.
        if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
            return false;
        const std::int16_t key = keyAsciiFor(*event);
        if (key == 0)
            return false;
        const std::int16_t passed = filter(key);
        if (passed == key)
            return false;
        if (passed != 0)
            m_box->insert(QString(QChar(passed)));
        return true;
    }

    QLineEdit* m_box;
};

PropertyPage::PropertyPage(const QString& caption, QWidget* parent)
    : QWidget(parent)
    , m_caption(caption)
{
    setFixedSize(Twips::toPixels(WidthTwips), Twips::toPixels(HeightTwips));
    // The layouts were made for an 8-point dialog font.
    QFont dialogFont = font();
    dialogFont.setPointSizeF(8);
    setFont(dialogFont);
}

PropertyPage::~PropertyPage()
{
    for (PropertyPageBoxWatcher* watcher : m_watchers)
        watcher->stop();
}

PropertyPageBoxWatcher* PropertyPage::watcherOf(QLineEdit* box)
{
    for (PropertyPageBoxWatcher* watcher : m_watchers)
        if (watcher->parent() == box)
            return watcher;
    m_watchers.append(new PropertyPageBoxWatcher(box));
    return m_watchers.last();
}

void PropertyPage::setChanged(bool changed)
{
    if (m_changed == changed)
        return;
    m_changed = changed;
    emit changedStateChanged(changed);
}

Marquee* PropertyPage::firstSelected() const
{
    return m_first.data();
}

void PropertyPage::setSelection(const QList<Marquee*>& selectedControls)
{
    m_first = selectedControls.isEmpty() ? nullptr : selectedControls.first();
}

void PropertyPage::place(QWidget* widget, int left, int top, int width, int height)
{
    int pixels = Twips::toPixels(width);
    // This desktop's font may be wider than the one the layout was measured in; a
    // caption grows rather than lose its end.
    if (qobject_cast<QLabel*>(widget) || qobject_cast<QRadioButton*>(widget))
        pixels = qMax(pixels, widget->sizeHint().width());
    widget->setGeometry(Twips::toPixels(left), Twips::toPixels(top), pixels, Twips::toPixels(height));
}

void PropertyPage::selectAllOnFocus(QLineEdit* box)
{
    watcherOf(box)->selectAll = true;
}

void PropertyPage::filterKeys(QLineEdit* box, std::function<std::int16_t(std::int16_t)> filter)
{
    watcherOf(box)->filter = std::move(filter);
}

void PropertyPage::onLostFocus(QLineEdit* box, std::function<void()> handler)
{
    watcherOf(box)->lostFocus = std::move(handler);
}

void PropertyPage::reportRefusal(const QString& property, const QString& description)
{
    MsgBox(QStringLiteral("The value of %1 was not accepted.").arg(property) + vbCrLf + vbCrLf + description,
        vbExclamation, m_caption, this);
}
