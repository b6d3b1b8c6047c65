#pragma once

// Pulses of the heads-up digits, started by what happens in play: set to 1 to
// start one, it fades by 0.02 per frame unit and rests below 0. Members of
// WorldRun (world/run_state.h).
extern float& CourageFlash;
extern float& ChargeFlash;
extern float& LevelFlash;
