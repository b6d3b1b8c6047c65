#pragma once
#include <string_view>

// The compiled catalogue of a language built into the program, by its code
// ("ru"); empty for a language without one (English, the texts' own).
std::string_view ShippedCatalogue(std::string_view code);
