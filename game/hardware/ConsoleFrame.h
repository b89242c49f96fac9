#pragma once
// Frames to the wired player consoles (units A, B, C). A frame has no length, checksum or
// escaping; each element goes to the port as a write of its own, in order, so a frame is
// kept as its list of elements. The consoles never answer a plain frame.
#include <QByteArray>
#include <QList>
#include <QString>

namespace ConsoleFrame {

inline constexpr char STX = 0x02; // opens a frame
inline constexpr char VT = 0x0B; // the colour digit follows
inline constexpr char DC2 = 0x12; // the light code follows
inline constexpr char TAB = 0x09; // asks the unit to answer (poll frames only)
inline constexpr char ETX = 0x03; // closes a frame

using Elements = QList<QByteArray>;

// Light code "0" + 2 x lamp + microphone: '0' both off .. '3' lamp and microphone.
char LightCode(bool lamp, bool microphone);

// Unit letter of player 1..3 ('A'..'C'); 0 for any other player.
char UnitLetter(int player);

// STX, unit, score, VT, colour, DC2, light, ETX. The light is a character code as the
// game keeps it (48..51, or 0 before anything set it, which goes out as the byte 0); an
// empty colour leaves nothing after VT.
Elements Plain(char unit, const QString& score, const QString& colour, int lightCode);

// The polling timer's frame up to and including its (first) ETX: STX, unit, [VT, colour],
// score, DC2, light, [TAB], ETX.
Elements Poll(char unit, bool withColour, const QString& colour, const QString& score, int lightCode,
    bool askReply);

// All elements joined, as the wire carries them.
QByteArray Bytes(const Elements& elements);

// The dotted score of the player holding the floor: " ." pairs (6 - length of the text
// passed in) when the trimmed caption is shorter than 6, then each character of the
// trimmed caption followed by ".". "150" gives " . . .1.5.0.".
QString FormatConsoleScore(const QString& scoreIn, const QString& currentCaption);

} // namespace ConsoleFrame
