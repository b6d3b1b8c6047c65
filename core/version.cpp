/*
 * Holds the version text, which the build must define as ZEZAD_VERSION.
 */
#include "core/version.h"

const char* const GameVersion = ZEZAD_VERSION;
