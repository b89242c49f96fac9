/*
 * Passes each tick of a repeating timer and each received radio event on to the relay, which does
 * the work.
 */
#include "keyprogram/frmMain.h"

#include <QTimer>

namespace Tappenly {

frmMain::frmMain(RadioEventSource& Domovox1, KeyInjector& injector, KeyPause pause)
    : m_relay(injector, std::move(pause))
    , m_tmrBuzzerRegEntry(new QTimer(this))
{
    setWindowTitle(QStringLiteral("Form1"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    m_tmrBuzzerRegEntry->setInterval(100);
    connect(m_tmrBuzzerRegEntry, &QTimer::timeout, this, &frmMain::tmrBuzzerRegEntry_Timer);
    // Connected here, before main starts the link, so even the first event finds its handler.
    connect(&Domovox1, &RadioEventSource::CommandReceived, this, &frmMain::Domovox1_CommandReceived);
    // Ticks come about ten times a second, but only while events are being processed.
    m_tmrBuzzerRegEntry->start();
}

void frmMain::tmrBuzzerRegEntry_Timer()
{
    m_relay.PollSendKeyPress();
}

void frmMain::Domovox1_CommandReceived(const RadioEvent& event)
{
    m_relay.CommandReceived(event);
}

} // namespace Tappenly
