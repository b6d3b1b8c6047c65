/*
 * Holds the shut-down hook; test it for null before calling.
 */
#include "core/shutdown.h"

void (*ShutdownSequence)() = nullptr;
