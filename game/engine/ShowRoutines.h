#pragma once
// Routines of the show (turns, judging, the board reset, the keyboard scheme) that the
// main window's load, its option handlers and the projector board call. Each acts on
// the main window (MainForm()) and the module state.
#include <QPixmap>
#include <QString>
#include <cstdint>

// Shows (3) or hides (2) the third player's controls on every window.
void ShowPlayerControls(int players);
// Visibility of the judging buttons "Correct" and "Incorrect".
void ShowAnswerButtons(bool showCorrect, bool showIncorrect);
// Passes the turn to the next player by the console light codes.
void AdvanceToNextPlayer();
// Every key typed on the main window or the projector board, as its KeyAscii.
void ProcessKeyPress(std::int16_t keyAscii);
// The claim of a square by the player who holds the turn ("23" is row 2, column 3).
void SelectSquare(int row, int column, const QString& square);
// The bonus picture of the bonus window and its projector twin, chosen at load.
void SetBonusPicture(const QPixmap& picture);
