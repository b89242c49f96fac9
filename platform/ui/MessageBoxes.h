#pragma once
// Message boxes with the Visual Basic MsgBox constants the windows were written
// against. Every box goes through the one service installed here: production shows a
// QMessageBox, tests install a scripted answerer that logs each box and fails on one
// it did not expect.
//
// Texts use vbCrLf ("\r\n") between lines as the system's messages are written; the
// production box shows each CR LF as one line break.
#include <QString>
#include <QWidget>
#include <cstdint>

// Buttons (low nibble), icon (0x70), default button (0x300).
enum VbMsgBoxStyle : std::int32_t {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

enum VbMsgBoxResult : std::int32_t {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

inline const QString vbCrLf = QStringLiteral("\r\n");

namespace MsgBoxStyle {
constexpr std::int32_t buttons(std::int32_t style)
{
    return style & 0x0F;
}
constexpr std::int32_t icon(std::int32_t style)
{
    return style & 0x70;
}
// 0-based position of the default button.
constexpr int defaultButton(std::int32_t style)
{
    return (style & 0x300) >> 8;
}
// The answer Esc or the title bar's close gives: Cancel where there is one, else
// the only button of an OK box; Yes/No and Abort/Retry/Ignore boxes cannot be closed.
VbMsgBoxResult escapeResult(std::int32_t style);
// The results the buttons of a style give, left to right.
QList<VbMsgBoxResult> buttonResults(std::int32_t style);
// "vbYesNo + vbQuestion + vbDefaultButton2", for logs and test failures.
QString describe(std::int32_t style);
QString describeResult(VbMsgBoxResult result);
} // namespace MsgBoxStyle

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows the box modally and returns the button pressed.
    virtual VbMsgBoxResult show(QWidget* owner, const QString& prompt, std::int32_t style, const QString& title) = 0;

    // The service in use; QMessageBox until another is installed.
    static MessageBoxes& current();
    // Installs a service (not owned); nullptr goes back to QMessageBox.
    static void install(MessageBoxes* service);
};

// VB's MsgBox: an empty title shows the application's title.
VbMsgBoxResult MsgBox(
    const QString& prompt, std::int32_t style = vbOKOnly, const QString& title = {}, QWidget* owner = nullptr);

// The production service: a QMessageBox with the style's buttons and icon.
class QtMessageBoxes final : public MessageBoxes {
public:
    VbMsgBoxResult show(QWidget* owner, const QString& prompt, std::int32_t style, const QString& title) override;
};
