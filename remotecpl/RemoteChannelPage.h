#pragma once
// The sheet's one page, "Remote Control": whether the receiver answers any remote or
// only the remotes of one channel, and the last button the receiver reported.
//
// The page reads the receiver's channel mask once, when it first shows; the sheet writes
// it through WriteChannelMask on Apply and OK. Every choice the user makes tells the
// sheet whether the page now differs from what the receiver holds.
#include "remotecpl/DriverConnection.h"
#include "remotecpl/PageTemplates.h"
#include "remotecpl/RemoteChannelState.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QRadioButton;

class RemoteChannelPage : public QWidget, public DriverClient {
    Q_OBJECT
public:
    explicit RemoteChannelPage(bool german, QWidget* parent = nullptr);

    QRadioButton* optAnyRemote = nullptr; // 201
    QRadioButton* optThisChannel = nullptr; // 202
    QComboBox* cboChannel = nullptr; // 203
    QLineEdit* txtLastButton = nullptr; // 253

    const PageTemplates::PageTemplate& pageTemplate() const { return *m_template; }
    QString caption() const { return m_template->caption; }
    PageTemplates::BaseUnits baseUnits() const { return m_base; }
    const RemoteChannelState& state() const { return m_state; }
    bool hasDriver() const { return m_driver != nullptr; }

    // Fills the list and shows the receiver's setting; runs once, on first show.
    void PageStart();
    void optAnyRemote_Click();
    void optThisChannel_Click();
    void cboChannel_Click();
    void UpdateModified();
    // False when the driver refused the setting; with no driver there is nothing to write.
    bool WriteChannelMask();
    // After Apply: the values written are the receiver's now.
    void MarkSaved() { m_state.markSaved(); }

    void SetDriver(std::shared_ptr<ReceiverDriver> driver) override { m_driver = std::move(driver); }
    void ShowRemoteButton(const RemoteButtonEvent& event) override;

signals:
    // True: the page differs from the receiver's setting (the sheet offers Apply).
    void modifiedChanged(bool changed);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    // Places the controls in units of the page's font, widened so every text fits.
    void layOut();

    const PageTemplates::PageTemplate* m_template;
    PageTemplates::BaseUnits m_base;
    QList<QPair<QWidget*, const PageTemplates::ControlTemplate*>> m_placed;
    RemoteChannelState m_state;
    std::shared_ptr<ReceiverDriver> m_driver;
    bool m_started = false;
};
