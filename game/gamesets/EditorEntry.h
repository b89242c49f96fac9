#pragma once
// The way into the question editor from the main window's Edit button.
//
// With a set loaded for play the operator first chooses, in frmEditChoice, between
// editing that set and writing a new one; without one the editor opens at once, in
// the mode of the last choice. Either way the main window, and the projector board
// while it is in use, are disabled until the editor's Exit or the chooser's close box.
void OpenQuestionEditor();
