/*
 * Turns the assist settings of a GameConfig into bits, numbers, a time scale and a courage value,
 * and turns the numbers back into settings. AssistsOf and TakeAssists are the two directions of
 * one mapping, so a new assist needs a case in both. No function here keeps state between calls.
 */
#include "core/assists.h"

#include <algorithm>

bool IsGameSpeed(uint32_t percent) {
  return std::find(std::begin(GameSpeeds), std::end(GameSpeeds), percent) != std::end(GameSpeeds);
}

uint8_t AssistKindsOf(const GameConfig& config) {
  // Speed 75 with practice gives 1 | 4 = 5.
  uint8_t kinds = 0;
  if (config.gameSpeed != 100) kinds |= SlowerGame;
  if (config.extraCourage) kinds |= MoreCourage;
  if (config.practice) kinds |= PracticeTry;
  return kinds;
}

std::vector<uint8_t> AssistsOf(const GameConfig& config) {
  std::vector<uint8_t> assists;
  if (config.gameSpeed == 90) assists.push_back(uint8_t(Assist::Speed90));
  if (config.gameSpeed == 75) assists.push_back(uint8_t(Assist::Speed75));
  if (config.gameSpeed == 60) assists.push_back(uint8_t(Assist::Speed60));
  if (config.extraCourage) assists.push_back(uint8_t(Assist::ExtraCourage));
  if (config.practice) assists.push_back(uint8_t(Assist::Practice));
  return assists;
}

bool TakeAssists(const std::vector<uint8_t>& assists, GameConfig& config, std::string& error) {
  // Work on a copy, so a refused list leaves config as it was; assists not listed end up off.
  GameConfig taken = config;
  taken.gameSpeed = 100;
  taken.extraCourage = false;
  taken.practice = false;
  for (uint8_t number : assists) {
    uint32_t speed = 0;
    switch (Assist(number)) {
      case Assist::Speed90: speed = 90; break;
      case Assist::Speed75: speed = 75; break;
      case Assist::Speed60: speed = 60; break;
      case Assist::ExtraCourage: taken.extraCourage = true; continue;
      case Assist::Practice: taken.practice = true; continue;
      default:
        error = "the replay notes an assist this game does not know (" + std::to_string(number) + ")";
        return false;
    }
    // 100 means no speed was taken yet, so {2, 2} is refused just like {1, 2}, while a repeated
    // courage or practice number does no harm.
    if (taken.gameSpeed != 100) {
      error = "the replay notes two game speeds";
      return false;
    }
    taken.gameSpeed = speed;
  }
  config = taken;
  return true;
}

const char* AssistName(uint8_t number) {
  switch (Assist(number)) {
    case Assist::Speed90: return "speed 90 %";
    case Assist::Speed75: return "speed 75 %";
    case Assist::Speed60: return "speed 60 %";
    case Assist::ExtraCourage: return "extra courage";
    case Assist::Practice: return "practice";
  }
  return "?";
}

float GameSpeedScale(const GameConfig& config) {
  // 75 gives 0.75; a speed not offered, such as 80, runs at full speed.
  return IsGameSpeed(config.gameSpeed) ? float(config.gameSpeed) / 100 : 1;
}

int32_t FullCourage(const GameConfig& config) { return config.extraCourage ? 6 : 3; }
