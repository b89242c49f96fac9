#pragma once
// The two value lists of the main window as the claim reads them from the settings store
// at every claim, so a change takes effect at the next claim: "Scoring" (points of a
// square) and "Bonus" (points of a line), each the list index 0..10 (points = index x 10).
// A missing key, a text that is not a whole number, or an index outside the list gives 5.
#include <QString>

int ClaimListIndexFromText(const QString& text);
int ReadScoringSetting();
int ReadBonusSetting();
