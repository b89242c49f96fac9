/*
 * Creates the main window's media players and transceiver and opens web addresses, letting an
 * installed replacement take over each job. Every setter moves a function into a slot kept for the
 * whole run; the matching make or open function calls it if it is set and otherwise falls back to
 * the real service.
 */
#include "game/shell/MainWindowServices.h"

#include "game/presentation/MediaPlayerQt.h"
#include "transceiver/Transceiver.h"

#include <QDesktopServices>

namespace MainWindowServices {
namespace {
// The function-local static is built on first use, so a setter works however early it is called.
PlayerFactory& playerFactory()
{
    static PlayerFactory factory;
    return factory;
}
TransceiverFactory& transceiverFactory()
{
    static TransceiverFactory factory;
    return factory;
}
UrlOpener& urlOpener()
{
    static UrlOpener opener;
    return opener;
}
} // namespace

std::unique_ptr<MediaPlayer> makeMediaPlayer(const QString& name)
{
    if (playerFactory())
        return playerFactory()(name);
    auto player = std::make_unique<QtMediaPlayer>();
    // Only the Qt player is named here; an installed factory gets the name as its argument.
    player->setObjectName(name);
    return player;
}

void setPlayerFactory(PlayerFactory factory)
{
    playerFactory() = std::move(factory);
}

std::unique_ptr<Transceiver> makeTransceiver()
{
    if (transceiverFactory())
        return transceiverFactory()();
    return std::make_unique<Transceiver>();
}

void setTransceiverFactory(TransceiverFactory factory)
{
    transceiverFactory() = std::move(factory);
}

bool openUrl(const QUrl& url)
{
    if (urlOpener())
        return urlOpener()(url);
    return QDesktopServices::openUrl(url);
}

void setUrlOpener(UrlOpener opener)
{
    urlOpener() = std::move(opener);
}

} // namespace MainWindowServices
