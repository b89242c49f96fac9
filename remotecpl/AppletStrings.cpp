/*
 * Holds the applet's fixed texts by number. The name and tip functions only choose the id for the
 * language and fetch it through load(), so each wording stands in one place.
 */
#include "remotecpl/AppletStrings.h"

namespace AppletStrings {

QString load(int id)
{
    switch (id) {
    case AppletName:
        return QStringLiteral("Wireless Remote Settings");
    case AppletInfoTip:
        return QStringLiteral("Configure Wireless Remote Settings");
    case AppletNameGerman:
        return QStringLiteral("Fernbedienung");
    case AppletInfoTipGerman:
        return QStringLiteral("Konfiguriert Fernbedienung");
    default:
        return QString();
    }
}

QString appletName(bool german)
{
    return load(german ? AppletNameGerman : AppletName);
}

QString appletInfoTip(bool german)
{
    return load(german ? AppletInfoTipGerman : AppletInfoTip);
}

} // namespace AppletStrings
