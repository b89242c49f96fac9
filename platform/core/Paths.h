#pragma once
// Where the suite's folders are on this machine. Each folder comes from an
// environment variable first, so tests and several installations can live side by side.
#include <QString>

namespace Paths {

// QUADRIVO_PROGRAM_DIR, else the staged folder beside the executable.
QString programDir();
// QUADRIVO_DATA_ROOT, else $XDG_DATA_HOME (or ~/.local/share).
QString dataRoot();
// <data root>/Zentavo Data
QString dataFolder();
// QUADRIVO_STORE_DIR, else $XDG_CONFIG_HOME/Quadrivo.
QString storeDir();
// Device of serial port n: QUADRIVO_COM<n>, else "COM<n>=" in <store>/ports.ini, else /dev/ttyS<n-1>.
QString portDevice(int port);

// A path as a Windows-made file or the program writes it ("\Images\X-100a.bmp",
// "C:\Sets\a.txt", "./Pics/x.bmp") turned into one that opens here: backslashes
// become slashes and, when the path does not exist as written, each component is
// looked up without regard to letter case. A path that cannot be found is returned
// with slashes only, so the caller's "not found" message names what was asked for.
QString resolve(const QString& path);

// The program's own fixed names are relative to the program folder: "\Images\X.bmp".
QString programFile(const QString& relative);

} // namespace Paths
