#pragma once
// The two judging keys of the hidden-question window as the key dialog keeps them: one
// letter each, never equal (letters compare without regard to case).
#include <QString>

// After a box changed: true when it must be emptied again (not a letter, or the same
// letter as the other box, a blank included). An empty box is left alone.
bool KeyBoxMustEmpty(const QString& text, const QString& otherText);
// A box left empty (or blank) stores the key's default letter ("Y" Correct, "N" Incorrect).
QString KeyOrDefault(const QString& text, const QString& defaultKey);
