#pragma once

// The effect files in SoundBank order and the music file, as the game names
// them (relative to the working folder, backslash separated). The game loads
// them and the sound generator writes them from this one table.

constexpr int SoundCount = 46;

// First slot of each group of alternative effects; a group's member is picked
// with the group's first slot + RandomUpTo(size - 1).
constexpr int SoundDogBark = 0;      // 0, 1
constexpr int SoundDogWhimper = 2;   // 2
constexpr int SoundGhostFright = 3;  // 3 to 10
constexpr int SoundGhostTalk = 11;   // 11 to 19
constexpr int SoundArrival = 20;     // 20 to 23
constexpr int SoundCross = 24;       // 24 to 32
constexpr int SoundAimDog = 33;      // 33, 34
constexpr int SoundFear = 35;        // 35 to 40
constexpr int SoundAimWater = 41;    // 41 to 45

// Slots from here on are the character's voice lines, which cut each other off.
constexpr int FirstVoiceSound = 20;

extern const char* const SoundFiles[SoundCount];
extern const char* const MusicFile;
