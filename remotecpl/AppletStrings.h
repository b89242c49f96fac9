#pragma once
// The applet's string table. The German user interface takes strings 103 and 104 where
// every other takes 101 and 102.
#include <QString>

namespace AppletStrings {

constexpr int AppletName = 101; // "Wireless Remote Settings"
constexpr int AppletInfoTip = 102; // "Configure Wireless Remote Settings"
constexpr int AppletNameGerman = 103;
constexpr int AppletInfoTipGerman = 104;

// The string of that id; empty for an id not in the table.
QString load(int id);
// The name (sheet caption, Control Panel name) and the tip in the language given.
QString appletName(bool german);
QString appletInfoTip(bool german);

} // namespace AppletStrings
