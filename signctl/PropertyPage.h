#pragma once
// A design-time property page of the sign control, as a host's property frame drives
// it: Initialize once when the frame creates it, SelectionChanged with the selected
// controls (the page loads its fields from the first), ApplyChanges when the frame
// applies it (the page writes its fields to the first). The page marks itself changed
// whenever the user edits a field, so the frame offers Apply; loading ends unchanged.
//
// Every page measures 5925 x 3495 twips; its controls are placed in twips.
#include "signctl/LumarollExport.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>

class Marquee;
class PropertyPageBoxWatcher;
class QLineEdit;

class LUMAROLL_EXPORT PropertyPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int WidthTwips = 5925;
    static constexpr int HeightTwips = 3495;

    explicit PropertyPage(const QString& caption, QWidget* parent = nullptr);
    ~PropertyPage() override;

    QString caption() const { return m_caption; }
    bool Changed() const { return m_changed; }

    virtual void Initialize() = 0;
    virtual void SelectionChanged(const QList<Marquee*>& selectedControls) = 0;
    // False when the control refused a value; the page then stays changed.
    virtual bool ApplyChanges() = 0;
    // The frame's mark: set by the page's own edits, cleared by loading and applying.
    void setChanged(bool changed);

signals:
    void changedStateChanged(bool changed);

protected:
    // The first selected control, when it still exists.
    Marquee* firstSelected() const;
    void setSelection(const QList<Marquee*>& selectedControls);

    // Places a child at left, top, width, height in twips of its parent.
    static void place(QWidget* widget, int left, int top, int width, int height);
    // The whole text is selected when the box receives the focus.
    void selectAllOnFocus(QLineEdit* box);
    // KeyAscii filter of a box: the key to pass on, another key to type instead, or 0.
    void filterKeys(QLineEdit* box, std::function<std::int16_t(std::int16_t keyAscii)> filter);
    // Runs when the box loses the focus.
    void onLostFocus(QLineEdit* box, std::function<void()> handler);
    // Tells the user which write the control refused; the page stays changed.
    void reportRefusal(const QString& property, const QString& description);

private:
    PropertyPageBoxWatcher* watcherOf(QLineEdit* box);

    QString m_caption;
    QList<PropertyPageBoxWatcher*> m_watchers;
    bool m_changed = false;
    QPointer<Marquee> m_first;
};
