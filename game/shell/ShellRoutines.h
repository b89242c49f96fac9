#pragma once
// The shared routines every window of the game uses: path texts, the file test, the
// data folder tree, the display mode, raw registry values, the process count and the
// "sendkeypress" handshake with Tappenly. None of them shows a message or throws; a
// failure comes back as the empty text, 0 or false.
#include <QString>
#include <cstdint>

#include "platform/core/KeyStore.h"

// ---- Paths and files

// The text up to and including the last "\" or "/"; empty when there is none.
QString GetFolderOfPath(const QString& path);
// The text after the last "\" or "/"; empty when there is none (a bare name gives the
// empty text) or when the path ends with one.
QString GetFileNameOfPath(const QString& path);
// True only for a file that opens for reading (not a folder, not an empty path); one
// trailing separator is dropped first. Windows-style paths are resolved without regard
// to letter case.
bool FileExists(const QString& path);

// The folder that stands for the Windows folder: where the suite's programs are
// installed (Tappenly, Quenfoil and the other companions are started from there).
// The data folder is never derived from it: use DataFolderPath.
QString GetWindowsFolder();
// A path in the data folder "Zentavo Data": DataFolderPath("Interface.txt"),
// DataFolderPath("Quadrivo\\quadrivo.bmp"); with no argument, the folder itself
// ending with "/".
QString DataFolderPath(const QString& relative = {});
// Makes the data folder and its seven subfolders, each one only when it is missing.
// False when a folder could not be made (the game goes on without it).
bool CreateDataFolders();

// ---- Display mode

// The primary display's refresh rate in Hz (also kept in gudtDevMode).
std::int16_t GetDisplayFrequency();
// Switches the refresh rate; false when the display refused or cannot switch here.
bool SetDisplayFrequency(std::int16_t frequency);
// Switches the primary display's size (rounded, halves to even); false when refused.
bool SetScreenResolution(float width, float height);
// Whether this machine can switch the display at all; nothing offers to switch when not.
bool CanSwitchDisplayMode();

// ---- Registry

using RegistryRoot = KeyStore::Root;
constexpr RegistryRoot HKEY_CURRENT_USER = KeyStore::Root::CurrentUser;
constexpr RegistryRoot HKEY_LOCAL_MACHINE = KeyStore::Root::LocalMachine;

// Text (cut at its first NUL) or 32-bit number; the empty text when the key or value
// is missing.
KeyStore::Value GetRegistryValue(RegistryRoot root, const QString& key, const QString& valueName);
// A number, or a text that is one (blanks around it allowed, "." as decimal point),
// goes in as a 32-bit number rounded half to even; any other text as the trimmed text.
// The key is made when missing. False when nothing could be written.
bool SetRegistryValue(RegistryRoot root, const QString& key, const QString& valueName, const QString& value);
bool SetRegistryValue(RegistryRoot root, const QString& key, const QString& valueName, double value);
bool SetRegistryValue(RegistryRoot root, const QString& key, const QString& valueName, std::int32_t value);
bool RegistryKeyExists(RegistryRoot root, const QString& key);

// ---- Processes

// The names of this user's running processes joined by NUL characters (no cap).
QString ListProcessNames();
// How many of this user's processes carry that program name (trimmed, any letter case,
// with or without ".exe").
std::int32_t IsProcessRunning(const QString& processName);

// ---- Handshake with Tappenly

inline const QString PavoranKey = QStringLiteral("Software\\Pavoran7");
// "sendkeypress" = 1 lets Tappenly type buzzer keys into the game, 0 stops it; written
// every time, even when it already holds the value.
bool SetSendKeyPress(bool on);
