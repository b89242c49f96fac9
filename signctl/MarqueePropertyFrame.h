#pragma once
// The property frame a designer shows for the selected sign controls: the General,
// Communication and About pages on tabs, with OK, Cancel and Apply. Apply is offered
// while a page is marked changed; OK applies the changed pages and closes unless the
// control refused a value.
//
// The frame writes through the controls' properties, so the host's mode counts: a
// designer puts its controls in design mode, where MarqueeType may be written.
#include "signctl/LumarollExport.h"

#include <QDialog>
#include <QList>
#include <QPointer>

class Marquee;
class PropertyPage;
class QDialogButtonBox;
class QPushButton;
class QTabWidget;
class ppgAbout;
class ppgCommunication;
class ppgMarquee;

class LUMAROLL_EXPORT MarqueePropertyFrame : public QDialog {
    Q_OBJECT
public:
    explicit MarqueePropertyFrame(const QList<Marquee*>& selectedControls, QWidget* parent = nullptr);
    ~MarqueePropertyFrame() override;

    ppgMarquee* generalPage() const { return m_general; }
    ppgCommunication* communicationPage() const { return m_communication; }
    ppgAbout* aboutPage() const { return m_about; }
    QList<PropertyPage*> pages() const { return m_pages; }
    QTabWidget* tabs() const { return m_tabs; }
    QPushButton* applyButton() const { return m_apply; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

    // Applies every changed page; false when a page stayed changed because the control
    // refused one of its values.
    bool applyChangedPages();

private:
    void updateApply();
    void okClicked();

    QTabWidget* m_tabs;
    ppgMarquee* m_general;
    ppgCommunication* m_communication;
    ppgAbout* m_about;
    QList<PropertyPage*> m_pages;
    QDialogButtonBox* m_buttons;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QPushButton* m_apply;
};
