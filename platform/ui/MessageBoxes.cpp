/*
 * Turns a VB style number into a message box and the button pressed back into a VB result.
 * MsgBox() fills in an empty title and calls the service that current() picks, the installed one
 * or the Qt one. The MsgBoxStyle functions split the style into buttons, icon and default button.
 * QtMessageBoxes::show() builds its box from them, so buttonResults() alone decides which buttons
 * exist and in what order.
 */
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
MessageBoxes* g_installedBoxes = nullptr;
} // namespace

namespace MsgBoxStyle {

// The list is never empty: a button value outside the six known ones, 6 to 15, gives a lone OK.
// Callers rely on this when they take first().
QList<VbMsgBoxResult> buttonResults(std::int32_t style)
{
    switch (buttons(style)) {
    case vbOKCancel:
        return { vbOK, vbCancel };
    case vbAbortRetryIgnore:
        return { vbAbort, vbRetry, vbIgnore };
    case vbYesNoCancel:
        return { vbYes, vbNo, vbCancel };
    case vbYesNo:
        return { vbYes, vbNo };
    case vbRetryCancel:
        return { vbRetry, vbCancel };
    default:
        return { vbOK };
    }
}

VbMsgBoxResult escapeResult(std::int32_t style)
{
    const auto results = buttonResults(style);
    if (results.contains(vbCancel))
        return vbCancel;
    if (results.size() == 1)
        return results.first();
    // Zero is none of the named results; show() sets no escape button of its own for it.
    return VbMsgBoxResult(0);
}

// Style 292 is 4 + 32 + 256, which reads "vbYesNo + vbQuestion + vbDefaultButton2". An unknown
// button value appears as its number, an unknown icon is left out, and so is the first button as
// default.
QString describe(std::int32_t style)
{
    static const char* const buttonNames[]
        = { "vbOKOnly", "vbOKCancel", "vbAbortRetryIgnore", "vbYesNoCancel", "vbYesNo", "vbRetryCancel" };
    const int b = buttons(style);
    QString text = b < 6 ? QString::fromLatin1(buttonNames[b]) : QString::number(b);
    switch (icon(style)) {
    case vbCritical:
        text += QStringLiteral(" + vbCritical");
        break;
    case vbQuestion:
        text += QStringLiteral(" + vbQuestion");
        break;
    case vbExclamation:
        text += QStringLiteral(" + vbExclamation");
        break;
    case vbInformation:
        text += QStringLiteral(" + vbInformation");
        break;
    default:
        break;
    }
    if (defaultButton(style) > 0)
        text += QStringLiteral(" + vbDefaultButton%1").arg(defaultButton(style) + 1);
    return text;
}

QString describeResult(VbMsgBoxResult result)
{
    switch (result) {
    case vbOK:
        return QStringLiteral("vbOK");
    case vbCancel:
        return QStringLiteral("vbCancel");
    case vbAbort:
        return QStringLiteral("vbAbort");
    case vbRetry:
        return QStringLiteral("vbRetry");
    case vbIgnore:
        return QStringLiteral("vbIgnore");
    case vbYes:
        return QStringLiteral("vbYes");
    case vbNo:
        return QStringLiteral("vbNo");
    }
    return QString::number(int(result));
}

} // namespace MsgBoxStyle

MessageBoxes& MessageBoxes::current()
{
    static QtMessageBoxes production;
    return g_installedBoxes ? *g_installedBoxes : production;
}

void MessageBoxes::install(MessageBoxes* service)
{
    g_installedBoxes = service;
}

VbMsgBoxResult MsgBox(const QString& prompt, std::int32_t style, const QString& title, QWidget* owner)
{
    const QString shownTitle = title.isEmpty() ? QCoreApplication::applicationName() : title;
    return MessageBoxes::current().show(owner, prompt, style, shownTitle);
}

VbMsgBoxResult QtMessageBoxes::show(QWidget* owner, const QString& prompt, std::int32_t style, const QString& title)
{
    QMessageBox box(owner);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    QString text = prompt;
    // The pairs must go first: replacing single CRs before them would turn each CR LF into two
    // line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(text);
    switch (MsgBoxStyle::icon(style)) {
    case vbCritical:
        box.setIcon(QMessageBox::Critical);
        break;
    case vbQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case vbExclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case vbInformation:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }

    struct Choice {
        VbMsgBoxResult result;
        QMessageBox::StandardButton button;
    };
    static const Choice choices[] = {
        { vbOK, QMessageBox::Ok },
        { vbCancel, QMessageBox::Cancel },
        { vbAbort, QMessageBox::Abort },
        { vbRetry, QMessageBox::Retry },
        { vbIgnore, QMessageBox::Ignore },
        { vbYes, QMessageBox::Yes },
        { vbNo, QMessageBox::No },
    };
    const auto results = MsgBoxStyle::buttonResults(style);
    // Pairs each button with its result in the order of buttonResults(). Qt may lay the buttons
    // out differently on screen, so the default is looked up here and not by position in the box.
    QList<QPair<QAbstractButton*, VbMsgBoxResult>> made;
    for (VbMsgBoxResult r : results) {
        for (const Choice& c : choices) {
            if (c.result == r)
                made.append({ box.addButton(c.button), r });
        }
    }
    const int def = MsgBoxStyle::defaultButton(style);
    // A style can name a button the box does not have, such as the third of a Yes/No box (index 2,
    // two buttons); the choice of default is then left to Qt.
    if (def < made.size())
        box.setDefaultButton(qobject_cast<QPushButton*>(made[def].first));
    const VbMsgBoxResult onEscape = MsgBoxStyle::escapeResult(style);
    for (const auto& [button, r] : made) {
        if (r == onEscape)
            box.setEscapeButton(button);
    }

    box.exec();
    for (const auto& [button, r] : made) {
        if (box.clickedButton() == button)
            return r;
    }
    // Reached when the box ended without a click on one of the buttons made above. The caller gets
    // a result that belongs to the style, not zero.
    return onEscape != 0 ? onEscape : results.first();
}
