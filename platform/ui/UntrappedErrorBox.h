#pragma once
// The one box the game's file and picture procedures show when they trap an error:
// "An untrapped error has occurred. Please make a " then the error's number,
// description, the active window's name, the procedure and, for file work, the file.
// It carries the application's title and only an OK button.
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

struct UntrappedError {
    enum class Form {
        FileWork, // "note of the following information: " (game-set and header files)
        NoteAndGap, // "note of the following information." and an empty line (pictures, printing, sound sets)
    };
    Form form = Form::FileWork;
    std::int32_t number = 0;
    QString description;
    QString location; // the active window's name
    QString procedure;
    std::optional<QString> fileName; // file work only; its line comes last
    // The question-picture box has two blanks after "occurred.".
    bool twoBlanksAfterFirstSentence = false;
    // The header files' box runs "Filename: " on straight after the procedure's name.
    bool fileNameOnProcedureLine = false;
};

// The box's text, lines joined by CR LF.
QString untrappedErrorText(const UntrappedError& error);
// Shows the box through the message-box service.
void ShowUntrappedError(const UntrappedError& error, QWidget* owner = nullptr);
// The object name of the active window (the "Location: "), or empty.
QString activeWindowName();
