#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The level the editor holds and the operations on it: the map of the level
// source cell by cell in the letters of the shared legend, and the player and
// the creatures placed on cells, each creature with its tomb or waypoint. It
// is written out as a level source (data/levels/README.md) that needs nothing
// beside it, and checked by compiling that source as the game would load it.

constexpr int EditColumns = 40;
constexpr int EditRows = 30;

enum class EditCreatureKind : uint8_t { Ghost, Horror, Phantom, Soul, Dog };
constexpr int EditCreatureKinds = 5;

struct EditCell {
  int cx = -1;
  int cy = -1;

  bool operator==(const EditCell&) const = default;
};

struct EditCreature {
  EditCreatureKind kind = EditCreatureKind::Ghost;
  int32_t id = 0;
  EditCell at;
  // The tomb that lays it to rest (not for dogs), and the far end of its route
  // (souls and dogs); cx -1 for none.
  EditCell tomb;
  EditCell waypoint;
  int facing = -1;  // EditFacings' index, -1 for the kind's own

  bool operator==(const EditCreature&) const = default;
};

// The facings a creature or the heroine can start with, as the format names
// them.
constexpr const char* EditFacings[] = {"none", "left", "right", "down", "up"};
constexpr int EditFacingCount = 5;

// A letter of the level's own legend: scenery the shared legend has no letter
// for, such as one picture of a grave, or a tree always mirrored.
struct EditLetter {
  char letter = 0;
  std::string object;  // what follows "=", its words one space apart

  bool operator==(const EditLetter&) const = default;
};

// Ground or a plant placed by pixel rather than by cell (an objects line of
// a source, kept as it came: the road pieces between two cells).
struct EditPiece {
  std::string object;  // the words of the line but "at X Y"
  float x = 0;
  float y = 0;

  bool operator==(const EditPiece&) const = default;
};

struct EditLevel {
  std::array<std::string, EditRows> rows;  // EditColumns letters each: '#', '.' or a legend letter
  EditCell player;
  int playerFacing = -1;
  std::vector<EditCreature> creatures;
  std::vector<EditLetter> letters;  // written after the shared legend, so a letter here wins
  std::vector<EditPiece> pieces;
  std::string title;  // the first line of the source, a comment

  bool operator==(const EditLevel&) const = default;
};

// An empty field: the edge all round, free ground inside, the player at the
// bottom centre.
EditLevel NewEditLevel();

// The cell lies inside the field's edge, where things can be placed.
bool InsideField(EditCell cell);

// Each operation returns false and leaves the level as it was when it cannot
// be done (a cell on the edge, a pair for a creature that takes none).
// Scenery: a legend letter on the cell; what stood there goes.
bool PaintCell(EditLevel& level, EditCell cell, char letter);
// The same over every cell of the rectangle between two corners.
bool FillRect(EditLevel& level, EditCell from, EditCell to, char letter);
// What is on the cell goes: a creature with its tomb and waypoint, or its tomb
// or waypoint alone, or else the scenery.
bool EraseCell(EditLevel& level, EditCell cell);
bool PlacePlayer(EditLevel& level, EditCell cell);
// A new creature of the kind, numbered after the highest of the level.
bool PlaceCreature(EditLevel& level, EditCreatureKind kind, EditCell cell);
// The creature's tomb (ghosts, horrors, phantoms, souls) or the end of its
// route (souls and dogs), moved there when it had one.
bool PlaceTomb(EditLevel& level, int32_t id, EditCell cell);
bool PlaceWaypoint(EditLevel& level, int32_t id, EditCell cell);
// The field mirrored left to right, with everything on it.
void MirrorField(EditLevel& level);

// The letter that paints the scenery `object` ("grave 5 mirror"): the shared
// legend's when it means just that, else one of the level's own, new when
// none means it yet. 0 when every letter a map can hold is taken.
char SceneryLetter(EditLevel& level, std::string_view object, std::string_view sharedLegend);

// A level source read into the editor's level, to be changed and written
// again: a built-in level's copy, or a level of a pack. Its letters for
// creatures, tombs and route ends become placed creatures, its own scenery
// letters are kept, and its ground pieces placed by pixel too. False, with
// the reason in error, for what the editor cannot hold (a legend other than
// the shared one, a creature's option other than its facing, a map not 40 by
// 30, an object outside the field).
// A text longer than MaxEditSourceBytes is refused unread: it comes from a
// link or a file that may not be the player's.
constexpr size_t MaxEditSourceBytes = 64u << 10;
bool ReadEditSource(std::string_view text, std::string_view sharedLegend, EditLevel& level, std::string& error);

// Undo and redo: each change keeps the level as it was before it.
constexpr size_t EditUndoSteps = 200;
struct EditHistory {
  std::vector<EditLevel> undo;
  std::vector<EditLevel> redo;
};
// Keeps `before` as the step to undo, when the level changed from it.
void RecordEdit(EditHistory& history, const EditLevel& before, const EditLevel& now);
bool Undo(EditHistory& history, EditLevel& level);
bool Redo(EditHistory& history, EditLevel& level);

// The level as a source: the title as a comment, the shared legend's text
// (common.lvl) written in and the level's own letters the map uses after it,
// then the map, then the pieces, the player when she faces a way of her own,
// and the creatures as objects.
std::string EditSourceText(const EditLevel& level, std::string_view sharedLegend, std::string_view title);

// The first rule the level breaks, as the game would refuse it on loading:
// the reason in words and the cell it concerns (cx -1 when it concerns the
// whole level). An empty reason when the level can be played.
struct EditProblem {
  std::string reason;
  EditCell cell;
};
EditProblem CheckEditLevel(const EditLevel& level, std::string_view sharedLegend);
