#pragma once
#include <string>

// Today's date on this machine, "YYYY-MM-DD", for the day a best time was made.
std::string TodaysDate();
