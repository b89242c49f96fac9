// The player display message: on the port, or through the wireless bridge program.
#include "game/hardware/HardwareRoutines.h"
#include "game/hardware/QormInfo.h"
#include "game/shell/ModuleState.h"
#include "game/shell/frmMain.h"
#include "platform/core/Paths.h"
#include "platform/core/Processes.h"
#include "platform/core/Text1252.h"
#include "platform/ui/MessageBoxes.h"
#include <QDir>
#include <QFileInfo>

namespace {

// Returns a reference to the one static pointer, so that setLauncher can assign through it and
// StartVellicast reads the same value. It starts as null, which means real programs.
Processes::Launcher*& launcherSlot()
{
    static Processes::Launcher* launcher = nullptr;
    return launcher;
}

void StartVellicast(const QString& message)
{
    const QString path = Hardware::VellicastPath();
    if (path.isEmpty()) {
        return;
    }
    // Lives only for this call and serves when no launcher was set; a launcher that was set is
    // used but not owned here.
    Processes::SystemLauncher system;
    Processes::Launcher* launcher = launcherSlot() ? launcherSlot() : &system;
    launcher->start(path, { message }, {}); // a bridge that will not start is passed over
}

} // namespace

void Hardware::setLauncher(Processes::Launcher* launcher)
{
    launcherSlot() = launcher;
}

QString Hardware::VellicastPath()
{
    const QString dir = Paths::programDir();
    // The name without the extension is tried first and wins when both exist. A folder or a file
    // without execute permission under either name is passed over.
    for (const QString& name : { QStringLiteral("Vellicast"), QStringLiteral("Vellicast.exe") }) {
        const QString path = Paths::resolve(QDir(dir).filePath(name));
        const QFileInfo info(path);
        if (info.isFile() && info.isExecutable()) {
            return info.absoluteFilePath();
        }
    }
    return {};
}

void SendQormInfo(int p)
{
    if (p < 1 || p > 3) {
        return;
    }
    frmMain& main = MainForm();
    ModuleState& m = Module1;
    // The checked code is written back, so later sends start from it and not from the raw one.
    m.gstrQormCode = QormInfo::CheckedCode(m.gstrQormCode);
    // The style and name arrays count from 0, so player 1 uses element 0; scoreLabel takes the
    // player number itself.
    const ScreenText& style = m.gudtScreenText[std::size_t(p - 1)];
    QormFields f;
    f.player = p;
    f.name = main.lblPlayer1[std::size_t(p - 1)]->Caption();
    f.scoreCaption = main.scoreLabel(p)->Caption();
    f.color1 = m.gdblQormColor1;
    f.color2 = m.gdblQormColor2;
    f.fontName = style.FontName;
    f.fontSize = style.FontSize;
    f.fontBold = style.FontBold;
    f.fontItalic = style.FontItalic;
    f.code = m.gstrQormCode;
    f.correct = m.gblnQormCorrect;
    f.incorrect = m.gblnQormIncorrect;
    f.selected = m.gblnQormSelected;
    const QByteArray bytes = QormInfo::Encode(QormInfo::Build(f));
    // The encoded length is checked before a route is chosen, so a message of the wrong size
    // reaches neither the port nor the bridge.
    if (bytes.size() != QormInfo::MessageLength) {
        MsgBox(QStringLiteral("Message Length Incorrect: %1").arg(bytes.size()), vbOKOnly);
    } else if (main.MSComm1.portOpen()) {
        main.MSComm1.output(bytes);
    } else if (m.gblnNuvoSupport) {
        // The bridge takes its message as a text argument, so the bytes are turned back into
        // characters. An open port takes precedence over this route.
        StartVellicast(Text1252::decode(bytes));
    }
    // Cleared even when nothing was sent, so each flag marks one call at most. A player outside
    // 1..3 returns earlier and leaves them set.
    m.gblnQormCorrect = false;
    m.gblnQormIncorrect = false;
    m.gblnQormSelected = false;
}

void WriteQormResetRecord()
{
    frmMain& main = MainForm();
    if (main.MSComm1.portOpen()) {
        main.MSComm1.output(QormInfo::Encode(QormInfo::ResetRecord()));
    }
}
