#pragma once
// The presentation's start-up readers the main window's load calls: the sound-effect
// table, the background-music playlist and the optional header lines.

// Reads Sounds.dat of the data folder into gstrSoundEffects; false when the file is
// missing or cannot be read (the load then puts the default sounds into set 1).
bool LoadSoundSets();
// Writes the table to Sounds.dat (atomically; a failure is not reported).
void SaveSoundSets();
// Lists the music files of the data folder's "BackgroundMusic" folder into
// gstrMusicList and gintMusicCount; true when at least one was found.
bool LoadBackgroundMusicList();
// Applies the optional header lines of Headers.txt when it was saved less than six
// hours ago (gintOptionalHeaderCount, gblnOptionalHeaders).
void ReadFromHeaderFile();
