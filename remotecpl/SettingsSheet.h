#pragma once
// The applet's window: a modal property sheet with the one remote channel page and the
// sheet's OK, Cancel and Apply.
//
// Apply writes the page's setting and keeps the sheet open; OK writes it and closes;
// Cancel, Esc and the close box close without writing. A write the receiver refuses is
// reported, and the sheet stays open with the page still changed, for another try. However it closes, the sheet
// lets go of the driver and then tells the companion program, once.
#include "remotecpl/DriverConnection.h"

#include <QDialog>
#include <memory>

class QPushButton;
class QTabWidget;
class RemoteChannelPage;

class SettingsSheet : public QDialog {
    Q_OBJECT
public:
    static constexpr int RemoteChannelPageIndex = 0;

    SettingsSheet(bool german, DriverFactory factory, QWidget* parent = nullptr);
    ~SettingsSheet() override;

    QTabWidget* tabPages = nullptr;
    RemoteChannelPage* pageRemoteChannel = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnApply = nullptr;

    // Shows "not properly installed" when the driver object cannot be made; the sheet
    // then works without it.
    bool ConnectDriver();
    void DisconnectDriver();
    bool isConnected() const { return m_connection.isConnected(); }

    // Runs the sheet modally; the owner is used when the sheet has none.
    int Run(QWidget* owner);

    void btnOK_Click();
    void btnCancel_Click();
    void btnApply_Click();

    void done(int result) override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool onRemoteChannelPage() const;
    void setPageChanged(bool changed);
    // Writes the page's setting; false, after telling the user, when it was refused.
    bool writeRemoteChannelPage();
    // What the sheet does when its window goes away, however that happens.
    void windowDestroyed();

    DriverConnection m_connection;
    bool m_german = false;
    bool m_shown = false;
    bool m_windowDestroyed = false;
};

// Builds the sheet in the user's language, with its page, caption and driver connection.
std::unique_ptr<SettingsSheet> BuildSettingsSheet(DriverFactory factory);
