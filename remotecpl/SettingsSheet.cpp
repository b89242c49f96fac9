/*
 * Runs the property sheet around the remote channel page and ties its closing to the driver
 * connection. The page's modifiedChanged signal drives the Apply button, and Apply and OK both
 * write through writeRemoteChannelPage. The ways of closing meet in windowDestroyed, which
 * releases the driver and then notifies the companion once. A sheet is therefore good for one
 * showing: after it closes, the driver is gone and the notice is not repeated.
 */
#include "remotecpl/SettingsSheet.h"

#include "remotecpl/AppletStrings.h"
#include "remotecpl/CompanionNotice.h"
#include "remotecpl/RemoteChannelPage.h"
#include "remotecpl/UiLanguage.h"

#include "platform/ui/MessageBoxes.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
const QString NotInstalledText = QStringLiteral("Wireless Remote Settings is not properly installed on this system");
const QString NotInstalledTitle = QStringLiteral("INFO");

QString writeRefusedText(bool german)
{
    return german ? QStringLiteral("Der Empfänger hat die Kanal-Einstellung nicht übernommen. Prüfen Sie, ob er "
                                   "angeschlossen ist, und versuchen Sie es noch einmal.")
                  : QStringLiteral("The receiver did not take the remote channel setting. Check that it is "
                                   "connected and try again.");
}
} // namespace

SettingsSheet::SettingsSheet(bool german, DriverFactory factory, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_connection(std::move(factory))
    , m_german(german)
{
    setWindowTitle(AppletStrings::appletName(german));
    setModal(true);

    tabPages = new QTabWidget(this);
    pageRemoteChannel = new RemoteChannelPage(german, tabPages);
    tabPages->addTab(pageRemoteChannel, pageRemoteChannel->caption());

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnCancel = new QPushButton(german ? QStringLiteral("Abbrechen") : QStringLiteral("Cancel"), this);
    btnApply = new QPushButton(german ? QStringLiteral("Übernehmen") : QStringLiteral("Apply"), this);
    btnOK->setDefault(true);
    btnApply->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnApply);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabPages);
    layout->addLayout(buttons);
    // The window takes the size its contents ask for and the user cannot resize it, which suits
    // the page's fixed size.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnOK, &QPushButton::clicked, this, &SettingsSheet::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &SettingsSheet::btnCancel_Click);
    connect(btnApply, &QPushButton::clicked, this, &SettingsSheet::btnApply_Click);
    connect(pageRemoteChannel, &RemoteChannelPage::modifiedChanged, this, &SettingsSheet::setPageChanged);
}

// Disconnects while the page, the connection's client, still exists; child widgets are deleted
// later, by the base class. A sheet that was never shown drops its driver without notifying the
// companion.
SettingsSheet::~SettingsSheet()
{
    // A sheet destroyed while its window is up has still closed.
    if (m_shown)
        windowDestroyed();
    m_connection.DisconnectDriver();
}

bool SettingsSheet::ConnectDriver()
{
    const auto result = m_connection.ConnectDriver(pageRemoteChannel);
    // Other failures give no message, just a false result. The box has no owner because the sheet
    // may not be on screen yet.
    if (result == DriverConnection::Result::NotInstalled)
        MsgBox(NotInstalledText, vbOKOnly, NotInstalledTitle, nullptr);
    return result == DriverConnection::Result::Connected;
}

void SettingsSheet::DisconnectDriver()
{
    m_connection.DisconnectDriver();
}

int SettingsSheet::Run(QWidget* owner)
{
    // The flags are passed along because setParent without them would clear the window flag and
    // turn the sheet into a plain child widget.
    if (!parentWidget() && owner)
        setParent(owner, windowFlags());
    return exec();
}

bool SettingsSheet::onRemoteChannelPage() const
{
    return tabPages->currentIndex() == RemoteChannelPageIndex;
}

void SettingsSheet::setPageChanged(bool changed)
{
    btnApply->setEnabled(changed);
}

// Writes whether or not the page has changed, so OK on an untouched page sends the setting too.
// With no driver the write counts as done and no message appears.
bool SettingsSheet::writeRemoteChannelPage()
{
    if (pageRemoteChannel->WriteChannelMask())
        return true;
    MsgBox(writeRefusedText(m_german), vbExclamation, AppletStrings::appletName(m_german), this);
    // The receiver does not hold what the page shows: Apply stays on offer.
    setPageChanged(true);
    return false;
}

void SettingsSheet::btnApply_Click()
{
    if (!onRemoteChannelPage() || !writeRemoteChannelPage())
        return;
    // Makes the written choice the new point of comparison. After applying channel 5 over a saved
    // 1, going back to 1 has to count as a change.
    pageRemoteChannel->MarkSaved();
    setPageChanged(false);
}

void SettingsSheet::btnOK_Click()
{
    if (onRemoteChannelPage()) {
        if (!writeRemoteChannelPage())
            return;
        setPageChanged(false);
    }
    // accept ends in the overridden done, which does the closing work. A refused write has
    // returned before this, so the sheet stays open.
    accept();
}

void SettingsSheet::btnCancel_Click()
{
    if (onRemoteChannelPage())
        setPageChanged(false);
    // Calls the base class directly: reject leads back to this method, so calling it here would
    // recurse without end.
    QDialog::done(Rejected);
    windowDestroyed();
}

void SettingsSheet::reject()
{
    // Esc is the sheet's Cancel; the close box closes as well, writing nothing either way.
    btnCancel_Click();
}

void SettingsSheet::done(int result)
{
    QDialog::done(result);
    windowDestroyed();
}

void SettingsSheet::showEvent(QShowEvent* event)
{
    m_shown = true;
    QDialog::showEvent(event);
}

void SettingsSheet::windowDestroyed()
{
    // Both a close and the destructor can come here, and the flag lets the first call alone do the
    // work. It is set before the calls below so that a nested call returns at once.
    if (m_windowDestroyed)
        return;
    m_windowDestroyed = true;
    DisconnectDriver();
    CompanionNotice::NotifyCompanion();
}

std::unique_ptr<SettingsSheet> BuildSettingsSheet(DriverFactory factory)
{
    auto sheet = std::make_unique<SettingsSheet>(UiLanguage::isGerman(), std::move(factory));
    // Connects before the first show, when the page reads the receiver's mask. The result is not
    // needed, as the sheet is returned with or without a driver.
    sheet->ConnectDriver();
    return sheet;
}
