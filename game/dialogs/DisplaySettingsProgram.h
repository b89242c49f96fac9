#pragma once
// The desktop's display settings, for the options dialog's "Toggle Extended Desktop":
// the first known settings program that is installed, started by absolute path with an
// argument list. Nothing is typed into it afterwards: keys sent blind would land in
// whatever window has the focus.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

struct DisplaySettingsCommand {
    QString program; // absolute path
    QStringList arguments;
};

// exists answers whether an absolute path is an installed program.
std::optional<DisplaySettingsCommand> FindDisplaySettingsProgram(const std::function<bool(const QString&)>& exists);
std::optional<DisplaySettingsCommand> FindDisplaySettingsProgram();
