#pragma once
// The player display message: 14 fields joined by "^", 114 characters, no terminator,
// short fields filled on the right with "~". "^" frames the fields, so one typed into a
// name or font name goes out as a blank.
#include <QByteArray>
#include <QString>

struct QormFields {
    int player = 0; // 1..3
    QString name; // caption of the player's name label
    QString scoreCaption;
    double color1 = 0;
    double color2 = 0;
    QString fontName;
    int fontSize = 0;
    bool fontBold = false;
    bool fontItalic = false;
    QString code; // already checked: at least 3 characters
    bool correct = false;
    bool incorrect = false;
    bool selected = false;
};

namespace QormInfo {
inline constexpr int MessageLength = 114;

// The fixed reset record the shell writes at start-up and exit.
QString ResetRecord();

// The code as the message carries it: one shorter than 3 characters (blanks at both ends
// not counted) becomes "999".
QString CheckedCode(const QString& code);

// The score field: sign, then the digits filled on the left with "0" to 6 places.
QString ScoreField(const QString& caption);

// The whole message; its length is MessageLength unless a field outgrew its width.
QString Build(const QormFields& fields);

// Single-byte Windows-1252, as the displays read it: a character the code page lacks
// (an emoji's surrogate pair too) becomes one "?", so the length check is made on these bytes.
QByteArray Encode(const QString& message);
} // namespace QormInfo
