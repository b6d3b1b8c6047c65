#pragma once

// The effect files in SoundBank order and the music file, as the game names
// them (relative to the working folder, backslash separated). The game loads
// them and the sound generator writes them from this one table.

constexpr int SoundCount = 46;

// First slot and size of each group of alternative effects; a group's member
// is picked with the group's first slot + RandomUpTo(size - 1).
constexpr int SoundDogBark = 0;  // dog0, dog1
constexpr int SoundDogBarks = 2;
constexpr int SoundDogWhimper = 2;   // dog2
constexpr int SoundGhostFright = 3;  // gfear0 to gfear7
constexpr int SoundGhostFrights = 8;
constexpr int SoundGhostTalk = 11;  // gtalk0 to gtalk8
constexpr int SoundGhostTalks = 9;
constexpr int SoundArrival = 20;  // wcome0 to wcome3
constexpr int SoundArrivals = 4;
constexpr int SoundCross = 24;  // wcrist0 to wcrist8
constexpr int SoundCrosses = 9;
constexpr int SoundAimDog = 33;  // wdog0, wdog1
constexpr int SoundAimDogs = 2;
constexpr int SoundFear = 35;  // wfear0 to wfear4, wfear4 again
constexpr int SoundFears = 6;
constexpr int SoundAimWater = 41;  // wwater0 to wwater4
constexpr int SoundAimWaters = 5;

// Slots from here on are the character's voice lines, which cut each other off.
constexpr int FirstVoiceSound = 20;

extern const char* const SoundFiles[SoundCount];
extern const char* const MusicFile;
