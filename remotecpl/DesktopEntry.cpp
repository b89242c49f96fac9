/*
 * Finds the user's applications folder and renders an entry as the text of a desktop file. Values
 * pass through escapeValue; the program path first goes through execArgument, because the Exec
 * line has quoting rules of its own beneath the string escapes. Keep that order, as the reader
 * undoes the string escapes first.
 */
#include "remotecpl/DesktopEntry.h"

#include <QDir>

namespace DesktopEntry {

QString folder()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    // The XDG base-directory rules ignore a relative path.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/applications");
}

QString escapeValue(const QString& value)
{
    // One pass over the source, so a backslash added by an escape is not escaped again. Only a
    // blank at the very start is escaped, since blanks after the equals sign are otherwise dropped
    // by readers.
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\t'))
            out += QLatin1String("\\t");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else if (c == QLatin1Char(' ') && i == 0)
            out += QLatin1String("\\s");
        else
            out += c;
    }
    return out;
}

QString execArgument(const QString& argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // An empty argument is quoted too, or it would vanish from the command line.
    bool quote = argument.isEmpty();
    for (QChar c : argument) {
        if (reserved.contains(c))
            quote = true;
    }
    QString out;
    if (quote)
        out += QLatin1Char('"');
    // Within quotes four characters take a backslash: /opt/a$b becomes "/opt/a\$b". The percent
    // sign is doubled with or without quotes, because a single one starts a field code: /opt/50%
    // becomes /opt/50%%.
    for (QChar c : argument) {
        if (quote
            && (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\')))
            out += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            out += QLatin1Char('%');
        out += c;
    }
    if (quote)
        out += QLatin1Char('"');
    return out;
}

QByteArray text(const Entry& entry)
{
    QString out = QStringLiteral("[Desktop Entry]\n");
    out += QStringLiteral("Type=Application\n");
    // The newest version the validators of the distributions we install on all know.
    out += QStringLiteral("Version=1.4\n");
    out += QStringLiteral("Name=") + escapeValue(entry.name) + QLatin1Char('\n');
    out += QStringLiteral("Comment=") + escapeValue(entry.comment) + QLatin1Char('\n');
    // The string escapes apply to the quoted argument as a whole, so a backslash in the
    // path ends up as four.
    out += QStringLiteral("Exec=") + escapeValue(execArgument(entry.program)) + QLatin1Char('\n');
    out += QStringLiteral("Icon=") + escapeValue(entry.icon) + QLatin1Char('\n');
    out += QStringLiteral("Categories=") + escapeValue(entry.categories) + QLatin1Char('\n');
    out += QStringLiteral("Terminal=false\n");
    return out.toUtf8();
}

} // namespace DesktopEntry
