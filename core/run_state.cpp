#include "core/run_state.h"

// Both the record and the references to its members are constant-initialised:
// they are in place before any code of the program runs.
constinit CoreRunState CoreRun;

constinit uint32_t& GameState = CoreRun.Clock.GameState;
constinit uint32_t& NextState = CoreRun.Clock.NextState;
constinit float& Fade = CoreRun.Clock.Fade;
constinit float& FrameScale = CoreRun.Clock.FrameScale;
constinit float& AnimStep = CoreRun.Clock.AnimStep;
constinit uint32_t& LastTick = CoreRun.Clock.LastTick;
constinit bool& ClockStarted = CoreRun.Clock.ClockStarted;
constinit GameSettings& Settings = CoreRun.Settings;
constinit bool& FirstActivation = CoreRun.FirstActivation;
constinit bool& ShutdownDone = CoreRun.ShutdownDone;
constinit float& EffectsVolume = CoreRun.EffectsVolume;
constinit float& MusicVolume = CoreRun.MusicVolume;
constinit InputDevice& LastInputDevice = CoreRun.LastInputDevice;

void ResetCoreRunState() { CoreRun = {}; }
