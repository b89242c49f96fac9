#include "game/shell/frmSplash.h"

#include "game/shell/FormControls.h"
#include "game/shell/ModuleState.h"
#include "game/shell/ShellRoutines.h"
#include "game/shell/StartupChain.h"
#include "platform/core/Paths.h"
#include "platform/core/Processes.h"
#include "platform/core/Twips.h"
#include "platform/ui/FormRegistry.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMovie>

SplashMovieWindow::SplashMovieWindow(const QString& name, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(name);
    setWindowTitle(QStringLiteral("Quadrivo"));
    setFixedSize(Twips::toPixels(ClientWidth), Twips::toPixels(ClientHeight));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    ShockwaveFlash1 = new QLabel(this);
    ShockwaveFlash1->setObjectName(QStringLiteral("ShockwaveFlash1"));
    ShockwaveFlash1->setGeometry(rect());
    ShockwaveFlash1->setScaledContents(true);
    // The splash movie is our own animation; the timers do not wait for it.
    m_movie = new QMovie(Paths::programFile(QStringLiteral("Shockwave Files/Quadrivo.gif")), QByteArray(), this);
    m_movie->setCacheMode(QMovie::CacheAll);
    ShockwaveFlash1->setMovie(m_movie);
}

void SplashMovieWindow::Form_Load()
{
    if (m_movie->isValid())
        m_movie->start();
}

frmSplash::frmSplash(QWidget* parent)
    : SplashMovieWindow(FormName, parent)
{
    move(0, 0);
    tmrSplash = new VbTimer(this, 3000, false);
    connect(tmrSplash, &VbTimer::Timer, this, &frmSplash::tmrSplash_Timer);
    Form_Load();
}

bool frmSplash::RavixnetsRunning() const
{
    for (const QString& name : Processes::names())
        if (name.startsWith(QStringLiteral("Ravixnets")))
            return true;
    return false;
}

void frmSplash::tmrSplash_Timer()
{
    tmrSplash->setEnabled(false);
    m_handingOver = true;
    FormRegistry& forms = FormRegistry::instance();
    forms.unload(FormName);
    if (Module1.gblnProjectorActive)
        forms.unload(frmFSSplash::FormName);

    if (Startup::DetectTransceiver()) {
        Module1.gintSerialComm = RFTransceiver;
        // The wireless maker's own program would hold the transceiver. It is asked to end
        // (this user's processes of that exact name only) and killed when still there
        // after a grace period, which the start-up does not wait for.
        if (RavixnetsRunning() && IsProcessRunning(QStringLiteral("Ravixnets.exe")) > 0)
            Processes::endByExactNameLater(QStringLiteral("Ravixnets"), RavixnetsGraceMs);
        Startup::ShowBoards();
    } else {
        Startup::ShowInterfaceWizard();
    }
}

void frmSplash::Form_Unload()
{
    // Closed by the user before its time: no transceiver search, the wizard comes next.
    if (m_handingOver || !tmrSplash->Enabled())
        return;
    tmrSplash->setEnabled(false);
    FormRegistry& forms = FormRegistry::instance();
    if (Module1.gblnProjectorActive)
        if (QWidget* fs = forms.loaded(frmFSSplash::FormName); fs && fs->isVisible())
            forms.unload(frmFSSplash::FormName);
    Startup::ShowInterfaceWizard();
}

void frmSplash::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    QWidget::closeEvent(event);
}

frmFSSplash::frmFSSplash(QWidget* parent)
    : SplashMovieWindow(FormName, parent)
{
    Form_Load();
}

void frmFSSplash::placeAt(std::int32_t left, std::int32_t top)
{
    m_left = left;
    m_top = top;
    Controls::placeWindowAtTwips(this, left, top);
}
