/*
 * Shows three property pages on tabs and carries edits between them and the selected controls. The
 * pages receive the controls through SelectionChanged, report edits through changedStateChanged,
 * and write back in applyChangedPages, which both OK and Apply reach. The buttons must exist
 * before a page is connected, because updateApply uses m_apply.
 */
#include "signctl/MarqueePropertyFrame.h"

#include "signctl/Marquee.h"
#include "signctl/ppgAbout.h"
#include "signctl/ppgCommunication.h"
#include "signctl/ppgMarquee.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

MarqueePropertyFrame::MarqueePropertyFrame(const QList<Marquee*>& selectedControls, QWidget* parent)
    : QDialog(parent)
    , m_tabs(new QTabWidget(this))
    , m_general(new ppgMarquee)
    , m_communication(new ppgCommunication)
    , m_about(new ppgAbout)
    , m_pages { m_general, m_communication, m_about }
    , m_buttons(new QDialogButtonBox(this))
{
    setWindowTitle(QStringLiteral("Marquee Properties"));
    m_ok = m_buttons->addButton(QDialogButtonBox::Ok);
    m_cancel = m_buttons->addButton(QDialogButtonBox::Cancel);
    m_apply = m_buttons->addButton(QDialogButtonBox::Apply);
    // The pages are created without a parent; addTab hands each one to the tab widget, which the
    // dialog owns and deletes.
    for (PropertyPage* page : m_pages) {
        m_tabs->addTab(page, page->caption());
        page->Initialize();
        connect(page, &PropertyPage::changedStateChanged, this, &MarqueePropertyFrame::updateApply);
    }
    for (PropertyPage* page : m_pages)
        page->SelectionChanged(selectedControls);

    connect(m_ok, &QPushButton::clicked, this, &MarqueePropertyFrame::okClicked);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_apply, &QPushButton::clicked, this, &MarqueePropertyFrame::applyChangedPages);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(m_buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    updateApply();
}

MarqueePropertyFrame::~MarqueePropertyFrame()
{
    // Pages going away must not ask for the Apply button of a frame that is half gone.
    for (PropertyPage* page : m_pages)
        disconnect(page, nullptr, this, nullptr);
}

// Goes in tab order and stops at the first refusal. If General applies and Communication refuses,
// General is already written and unmarked, Communication comes to the front, and About is not
// tried.
bool MarqueePropertyFrame::applyChangedPages()
{
    for (PropertyPage* page : m_pages) {
        if (!page->Changed())
            continue;
        if (!page->ApplyChanges()) {
            m_tabs->setCurrentWidget(page);
            return false;
        }
        page->setChanged(false);
    }
    return true;
}

void MarqueePropertyFrame::okClicked()
{
    if (applyChangedPages())
        accept();
}

void MarqueePropertyFrame::updateApply()
{
    bool any = false;
    for (PropertyPage* page : m_pages)
        any = any || page->Changed();
    m_apply->setEnabled(any);
}
