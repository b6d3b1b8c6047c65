#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The player's progress as one small text file, to carry it to another
// browser or machine: the save (the options, the training and the game's own
// chapters), the best times and the progress of every other level set whose
// file is there. The first line names the file; every other line is a kept
// file's name and, after one space, a line of that file:
//   zezad progress 1
//   game_save.sav 1 0.8 0.6 1 3 2 7 7 12 3 0 0 0 0 0 0 0 0 0 0 0 0
//   best_times.sav builtin 12 41270 2027-01-04
//   progress-lantern-walk.sav 1 3 1 4 4 0 0

constexpr const char* ProgressFileName = "zezad-progress.txt";
constexpr const char* ProgressFileHeader = "zezad progress 1";
// The most an import reads; a file of every set's progress is far smaller.
constexpr size_t ProgressFileLimit = 256 * 1024;

// The text for the progress as it is now: the save's values from memory,
// the best times and the progress files of the sets named as the folder holds
// them (the caller saves first).
std::string FormatProgressFile(const std::vector<std::string>& setIds);

enum class ProgressImport {
  Done,
  NotProgress,  // no progress file: another file was chosen
  Damaged,      // a line is not what the game writes: nothing was taken
  NotWritten,   // sound, but a file could not be written
};

// Checks every line as strictly as the game writes them: a save file's
// values all there, in their ranges, and nothing after them; a set's
// progress file named after a set, with its chapters' values; best times
// that all read. Only when the whole text is sound are the files written
// (each by the safe rewrite) and read in again; otherwise nothing changes.
ProgressImport ImportProgressFile(std::string_view text);
