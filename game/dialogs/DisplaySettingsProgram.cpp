/*
 * Picks the first entry of a fixed list whose path passes the exists test. The overload without
 * arguments supplies a test against the file system. Nothing is started here.
 */
#include "game/dialogs/DisplaySettingsProgram.h"

#include <QFileInfo>

std::optional<DisplaySettingsCommand> FindDisplaySettingsProgram(const std::function<bool(const QString&)>& exists)
{
    // The order is the priority: where both xfce4-display-settings and arandr exist, the former is
    // returned.
    static const DisplaySettingsCommand Known[] = {
        { QStringLiteral("/usr/bin/gnome-control-center"), { QStringLiteral("display") } },
        { QStringLiteral("/usr/bin/xfce4-display-settings"), {} },
        { QStringLiteral("/usr/bin/systemsettings"), { QStringLiteral("kcm_kscreen") } },
        { QStringLiteral("/usr/bin/lxqt-config-monitor"), {} },
        { QStringLiteral("/usr/bin/arandr"), {} },
    };
    for (const DisplaySettingsCommand& command : Known)
        if (exists(command.program))
            return command;
    return std::nullopt;
}

std::optional<DisplaySettingsCommand> FindDisplaySettingsProgram()
{
    return FindDisplaySettingsProgram([](const QString& path) {
        const QFileInfo info(path);
        // Directories usually carry the execute bit too, so isExecutable alone would not do.
        return info.isFile() && info.isExecutable();
    });
}
