// The main window's menu commands and the Edit button: Options, Clear All Scores and Exit (elsewhere), the
// players' names, and the Help menu with the projector help, updates and About.
#include "game/shell/frmMain.h"

#include "game/engine/PlayerNamesEntry.h"
#include "game/gamesets/EditorEntry.h"
#include "game/shell/MainWindowForms.h"
#include "game/shell/MainWindowServices.h"
#include "game/shell/ModuleState.h"
#include "game/shell/SettingsStore.h"
#include "game/shell/frmHelpAbout.h"
#include "game/shell/frmProjectorHelp.h"
#include "platform/core/KeyStore.h"
#include "platform/core/Twips.h"
#include "platform/ui/FormRegistry.h"

#include <QUrl>

namespace {
// The maker's web site is a setting; the upgrade page lies on it.
const QString UpdatesSiteKey = QStringLiteral("UpdatesSite");
const QString DefaultUpdatesSite = QStringLiteral("https://www.quadrivo.example/");
const QString UpgradePage = QStringLiteral("software_upgrades.php");
} // namespace

void frmMain::mnuFileOptions_Click()
{
    MainWindowForms::ShowCovering(QStringLiteral("frmOptions"));
}

void frmMain::btnStartGame_Click()
{
    OpenQuestionEditor();
}

void frmMain::mnuHelpAbout_Click()
{
    FormRegistry& forms = FormRegistry::instance();
    if (!forms.isRegistered(frmHelpAbout::FormName))
        forms.registerForm(frmHelpAbout::FormName, [] { return new frmHelpAbout; });
    auto* about = forms.form<frmHelpAbout>(frmHelpAbout::FormName);
    const int leftTwips = Twips::fromPixels(frameGeometry().x());
    const int widthTwips = Twips::fromPixels(frameGeometry().width());
    about->move(Twips::toPixels(leftTwips + widthTwips / 2 - 2100), Twips::toPixels(4987));
    MainWindowForms::ShowCovering(frmHelpAbout::FormName);
}

void frmMain::mnuHelpProjector_Click()
{
    // Modal and without an owner: the menu returns when the help window closes.
    frmConnectToProjector help;
    help.setWindowModality(Qt::ApplicationModal);
    help.exec();
}

// Only a web address (http or https) from the setting is opened; anything else stored
// there could start some other program through the desktop.
QUrl UpdatesPageAddress()
{
    QString site
        = KeyStore::getSetting(SettingsStore::AppTitle, SettingsStore::Section, UpdatesSiteKey, DefaultUpdatesSite)
              .trimmed();
    if (!site.endsWith(QLatin1Char('/')))
        site += QLatin1Char('/');
    const QUrl url(site + UpgradePage, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QStringLiteral("http") && scheme != QStringLiteral("https")))
        return {};
    return url;
}

void frmMain::mnuHelpUpdates_Click()
{
    const QUrl url = UpdatesPageAddress();
    if (url.isValid())
        MainWindowServices::openUrl(url);
}

void frmMain::mnuFileAddPlayerNames_Click()
{
    lblPlayer1_DblClick(0);
}

void frmMain::lblPlayer1_DblClick(int Index)
{
    PlayerNamesEntry::Open(Index);
}
