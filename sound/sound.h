#pragma once

// Sound effects and the background music. Every operation does nothing while
// sound is off (no audio device); an effect slot whose file did not load
// stays silent.

// CurrentMusicVolume and StartedVoiceLine are members of SoundRun
// (sound/run_state.h).
extern float& CurrentMusicVolume;  // the music volume last applied by the frame

// Opens the audio device, loads the 46 effects and starts the music; shows a
// message when there is no device or an effect file does not load.
void StartSound();
// Loads the voice lines again in the language now chosen.
void ReloadVoices();
// Opens the streamed music and starts it looping, silent until its volume is raised.
void StartMusic();
// Starts effect index (0 to 45) panned after x, the source's play-field x.
// A voice line (20 to 45) cuts off the voice line started before it.
void PlaySound(int index, float x);
// The slot of the voice line PlaySound was last asked for, with or without a
// sound device, until the captions take it (-1 then).
extern int& StartedVoiceLine;
void SetMusicVolume(float v);

// Channel levels (0 to 255) of an effect from a source at play-field x: full
// on both sides at the centre (x = 400); toward an edge only the far side is
// turned down, to 28 of 255 at x = 0 or 800 and to silence beyond 850.
struct PanLevels {
  int left = 255;
  int right = 255;
};
PanLevels PanOf(float x);
// Holds the music and the effects while the window is inactive and lets them
// go on where they were when it is active again.
void PauseSound(bool paused);
// Releases the music, then the effects, then the device. Runs once at exit;
// later calls do nothing.
void ReleaseSound();
