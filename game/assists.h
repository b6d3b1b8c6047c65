#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The assists in play (core/assists.h holds their numbers and rules): the
// game's speed scales each frame of play, practice keeps her courage, and
// what a level and a chapter were played with keeps them off the best times
// and is shown on the heads-up panel and the chapter's result.

// Members of GameRun (game/run_state.h): the kinds of assist (AssistKind
// bits) in force in any frame of the attempt in play, and since the chapter's
// clock started.
extern uint8_t& LevelAssists;
extern uint8_t& ChapterAssists;
// Every assist (by its number, core/assists.h) in force in any frame of play
// since the run began, in the order of their numbers: what a recording notes.
std::vector<uint8_t> AssistsUsedInRun();

// After the clock is read: on the play screen a slower game makes the
// frame's step shorter, by the speed's share, the same on every run.
void ApplyGameSpeed();
// Before a frame's update of the level: practice as the settings say it
// now (or the editor's try asks), and what the attempt is played with.
void NoteAssistsInPlay();
// Practice is in force: the settings', or the editor's try in practice.
bool PracticeInForce();

// With shape marks on, a gold diamond over each phantom's head: in colour it
// is the heroine's look-alike to red-green deficient eyes.
void DrawShapeMarks();
// The marks of the assists in force, under the left heads-up panel.
void DrawAssistMarks();
// The same marks, one under another, the first with its top-left corner at
// (left, top): in the training, where its panels leave room.
void DrawAssistMarksAt(float left, float top);
// The top of the first mark under a heads-up panel.
constexpr float AssistMarksTop = 52;
// "speed 75 %", "courage ×2", "practice": one assist's mark, for the assists
// of the settings in their order (an empty line past the last).
std::string AssistMark(int index);
// What the chapter was played with, empty when it had no assist; on the
// chapter's result.
std::string ChapterAssistsLine();
void DrawChapterAssists();
