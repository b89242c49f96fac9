#pragma once
// What the main window makes or reaches outside itself and a test replaces: its five
// media players, the transceiver object, the web browser of the Help menu. Production
// uses the real ones; a test installs its own before it makes the window.
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class MediaPlayer;
class Transceiver;

namespace MainWindowServices {

// A media player for the named player of the main window ("EventPlayer" ...).
using PlayerFactory = std::function<std::unique_ptr<MediaPlayer>(const QString& name)>;
std::unique_ptr<MediaPlayer> makeMediaPlayer(const QString& name);
void setPlayerFactory(PlayerFactory factory); // empty: the Qt media player again

// The transceiver object of the main window's load.
using TransceiverFactory = std::function<std::unique_ptr<Transceiver>()>;
std::unique_ptr<Transceiver> makeTransceiver();
void setTransceiverFactory(TransceiverFactory factory); // empty: the system's devices

// Opens a web address in the desktop's browser.
using UrlOpener = std::function<bool(const QUrl&)>;
bool openUrl(const QUrl& url);
void setUrlOpener(UrlOpener opener); // empty: the desktop's browser

} // namespace MainWindowServices
