/*
 * Turns a remote's button event into the one line of text shown for it. FormatRemoteButton looks
 * the command code up in the fixed table through nameOf and joins a channel prefix in the chosen
 * language with the name found. For a code outside the table the event's own text takes the name's
 * place. Nothing is kept between calls.
 */
#include "remotecpl/RemoteButtonNames.h"

namespace RemoteButtonNames {
namespace {

struct Row {
    std::int32_t code;
    const char* name;
};

// "Scroll Up 3 " keeps its trailing blank: it is how the receiver's maker names it.
constexpr Row Rows[RowCount] = {
    { 0, "Radio" },
    { 1, "Live TV" },
    { 2, "Clear" },
    { 4, "Enter" },
    { 5, "Photo" },
    { 6, "CD" },
    { 11, "Right" },
    { 13, "Left" },
    { 15, "Ok" },
    { 20, "Zero" },
    { 21, "Nine" },
    { 22, "Four" },
    { 23, "Seven" },
    { 25, "Six" },
    { 26, "Eight" },
    { 27, "Five" },
    { 30, "Power" },
    { 35, "Volume Down" },
    { 37, "Volume Up" },
    { 41, "Channel Up" },
    { 42, "Three" },
    { 44, "One" },
    { 47, "Two" },
    { 48, "Channel Down" },
    { 74, "Mute" },
    { 76, "Menu" },
    { 77, "Start" },
    { 78, "Channel Toggle" },
    { 79, "Subtitle" },
    { 81, "Stop" },
    { 82, "Guide" },
    { 83, "Pause" },
    { 85, "Scroll Up 1" },
    { 86, "Scroll Up 2" },
    { 87, "Scroll Up 5" },
    { 88, "Scroll Up 6" },
    { 89, "Scroll Down 2" },
    { 90, "Scroll Down 3" },
    { 91, "Scroll Down 1" },
    { 92, "Scroll Down 4" },
    { 93, "Scroll Down 6" },
    { 94, "Scroll Down 7" },
    { 95, "Scroll Down 8" },
    { 96, "Scroll Down 5" },
    { 97, "More Info" },
    { 98, "Back" },
    { 100, "Scroll Up 3 " },
    { 101, "Scroll Up 7" },
    { 118, "Scroll Up 4" },
    { 140, "Replay" },
    { 141, "My Video" },
    { 142, "My Music" },
    { 143, "My TV" },
    { 150, "Skip" },
    { 153, "My Pictures" },
    { 156, "Rew" },
    { 157, "Angle" },
    { 158, "Rec" },
    { 159, "Play" },
    { 160, "Fwd" },
    { 169, "Scroll Up 8" },
};

} // namespace

std::optional<QString> nameOf(std::int32_t commandCode)
{
    for (const Row& row : Rows) {
        if (row.code == commandCode)
            return QString::fromLatin1(row.name);
    }
    return std::nullopt;
}

} // namespace RemoteButtonNames

QString FormatRemoteButton(const RemoteButtonEvent& event, bool german)
{
    const auto name = RemoteButtonNames::nameOf(event.commandCode());
    // Stays empty when the table knows the code, so the line ends in either the name or the
    // event's text, not both.
    QString wide;
    if (!name) {
        const qsizetype nul = event.text.indexOf(QChar(0));
        wide = nul < 0 ? event.text : event.text.left(nul);
    }
    // The low byte counts channels from zero: a word of 0x0104 gives 4, shown as channel 5.
    const int channel = int(event.channelWord() & 0xFF) + 1;
    // The number is put in before the name or text is appended, so a "%1" inside the event's text
    // is left as it is.
    const QString line
        = (german ? QStringLiteral("Kanal %1, Anweisung ") : QStringLiteral("Channel %1, Command ")).arg(channel)
        + name.value_or(QString()) + wide;
    // The cut comes last, so the limit covers the prefix as well as the text.
    return line.left(RemoteButtonLineLimit);
}
