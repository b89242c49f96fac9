/*
 * Composes the wording of the error box from an UntrappedError and passes it to the message-box
 * service. The text is built apart from the showing, so it can be had without opening a box.
 */
#include "platform/ui/UntrappedErrorBox.h"

#include <QApplication>

#include "platform/ui/MessageBoxes.h"

QString untrappedErrorText(const UntrappedError& error)
{
    QString text = error.twoBlanksAfterFirstSentence
        ? QStringLiteral("An untrapped error has occurred.  Please make a ")
        : QStringLiteral("An untrapped error has occurred. Please make a ");
    text += vbCrLf;
    if (error.form == UntrappedError::Form::FileWork)
        text += QStringLiteral("note of the following information: ") + vbCrLf;
    else
        text += QStringLiteral("note of the following information.") + vbCrLf + vbCrLf;
    text += QStringLiteral("Error Number: ") + QString::number(error.number) + vbCrLf;
    text += QStringLiteral("Description: ") + error.description + vbCrLf;
    text += QStringLiteral("Location: ") + error.location + vbCrLf;
    text += QStringLiteral("Procedure: ") + error.procedure;
    // The procedure line has no line end yet, so the file name can still run on: procedure LoadSet
    // with file a.txt gives "LoadSetFilename: a.txt" when fileNameOnProcedureLine is set.
    if (error.fileName) {
        if (!error.fileNameOnProcedureLine)
            text += vbCrLf;
        text += QStringLiteral("Filename: ") + *error.fileName;
    }
    return text;
}

void ShowUntrappedError(const UntrappedError& error, QWidget* owner)
{
    MsgBox(untrappedErrorText(error), vbOKOnly, {}, owner);
}

QString activeWindowName()
{
    const QWidget* window = QApplication::activeWindow();
    // No window of the program need be active; the name is then empty.
    return window ? window->objectName() : QString();
}
