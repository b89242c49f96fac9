#pragma once
// Making the applet known as a settings item of the desktop, and taking that back.
//
// Registration writes the item's keys to this suite's key store (the namespace key that
// names the item's class, the class key with name, tip and category, its icon and its
// open command) and a desktop entry that opens the program by its full path with no
// arguments. Removal deletes the keys children first, each only when nothing else has
// put a subkey under it, and the desktop entry. Neither reports anything: a step that
// fails is skipped and the others still run.
#include <QString>

namespace AppletRegistration {

inline const QString ItemClassId = QStringLiteral("{3807D0AE-2FCD-4B02-81BE-BB463F35DEA4}");
// Under the local machine.
inline const QString NameSpaceKey
    = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\ControlPanel\\NameSpace\\") + ItemClassId;
// Under the classes root.
inline const QString ClassKey = QStringLiteral("CLSID\\") + ItemClassId;
inline const QString DefaultIconKey = ClassKey + QStringLiteral("\\DefaultIcon");
inline const QString ShellKey = ClassKey + QStringLiteral("\\Shell");
inline const QString OpenKey = ShellKey + QStringLiteral("\\Open");
inline const QString OpenCommandKey = OpenKey + QStringLiteral("\\Command");

inline const QString MakerWord = QStringLiteral("Ravix");
constexpr int IconId = 211;
inline const QString ControlPanelCategory = QStringLiteral("1,2");
// The item's class decides the name, so a renamed or moved program replaces its entry.
inline const QString DesktopEntryFileName = QStringLiteral("controlpanel-3807D0AE-2FCD-4B02-81BE-BB463F35DEA4.desktop");
inline const QString DesktopIcon = QStringLiteral("preferences-desktop-peripherals");
inline const QString DesktopCategories = QStringLiteral("Settings;HardwareSettings;");

// The running program file as the system reports it.
QString ProgramPath();
// The program file's name without folder and extension.
QString FileTitle(const QString& programPath);
QString DesktopEntryPath();

} // namespace AppletRegistration

// Registers the running program.
void RegisterApplet(const QString& makerWord, int iconId);
// Registers the program file given (what RegisterApplet does for the running one).
void RegisterAppletAt(const QString& programPath, const QString& makerWord, int iconId);
void UnregisterApplet();
