#pragma once
// Background music on the main window's BackgroundPlayer: either the audio files of the
// data folder's "BackgroundMusic" folder one after another, or one chosen file over and
// over. The main window's once-a-second music timer moves on when a file has ended.
#include <QString>

// The playlist folder, ending with "/".
QString BackgroundMusicFolder();
// One tick of the music timer (tmrBGMusic_Timer): acts only while gblnMusicPlaying is
// set and the current file has played to its end.
void BackgroundMusicTick();
