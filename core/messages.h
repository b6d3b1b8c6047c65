#pragma once

#include "platform/language.h"

// The game's message boxes: one caption, and the texts shown in it, in
// English; the platform shows them in the player's language.
constexpr const char* MessageCaption = TrLater("Application message:");
constexpr const char* DisplayModeMessage = TrLater("Could not set the display mode, sorry...");
constexpr const char* NoContextMessage = TrLater("Could not create an OpenGL context.");
constexpr const char* OutOfMemoryMessage = TrLater("OUT OF MEMORY!!!");
constexpr const char* LevelSetMessage = TrLater("The list of the game's levels could not be read.");
constexpr const char* AlreadyRunningMessage = TrLater("The game is already running in this folder.");
// Followed by the file's name, as the sound's message is.
constexpr const char* LevelFileMessage = TrLater("Could not load the file ");
