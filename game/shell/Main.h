#pragma once
// The game's start: Main shows "Loading....", makes the data folders and loads the
// hidden start-up window whose timer carries the start-up on. The program then lives
// in its event loop until the exit ends it.

// Tells the window registry how to make every window of the game.
void RegisterGameForms();

void Main();
