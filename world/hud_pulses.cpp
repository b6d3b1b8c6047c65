/*
 * Defines the shared pulse values, all at 1 when the program starts.
 */
#include "world/hud_pulses.h"

float CourageFlash = 1.0f;
float ChargeFlash = 1.0f;
float LevelFlash = 1.0f;
