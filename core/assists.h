#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/config_file.h"

// The assists a player may take: a slower game, twice the courage, and
// practice, where a fright takes no courage. With all of them off the game is
// played as it always was. A run with any of them keeps no best time, and a
// recording notes the ones in force by these numbers (a number never changes).
enum class Assist : uint8_t {
  Speed90 = 1,
  Speed75 = 2,
  Speed60 = 3,
  ExtraCourage = 4,
  Practice = 5,
};

// The game speeds offered, in per cent of the game's own.
constexpr uint32_t GameSpeeds[4] = {100, 90, 75, 60};
bool IsGameSpeed(uint32_t percent);

// The kinds of assist, as bits: what a level or a chapter was played with.
enum AssistKind : uint8_t { SlowerGame = 1, MoreCourage = 2, PracticeTry = 4 };
uint8_t AssistKindsOf(const GameConfig& config);

// The assists of the settings, by their numbers, in the order above.
std::vector<uint8_t> AssistsOf(const GameConfig& config);
// Puts a recording's assists in the settings. False, with the reason, for a
// number this game does not know or two speeds at once.
bool TakeAssists(const std::vector<uint8_t>& assists, GameConfig& config, std::string& error);

// An assist's name as the command line prints it ("speed 75 %"); "?" for a
// number this game does not know.
const char* AssistName(uint8_t number);

// How much of the game's own time a frame of play takes: 1 at full speed.
float GameSpeedScale(const GameConfig& config);
// The courage a level starts with, and is topped up to at the next level.
int32_t FullCourage(const GameConfig& config);
