#pragma once

// The custom levels screen: the level packs (game/packs_list.h) a page at a
// time, each row playing its pack as the game menu plays a chapter, and the
// question asked before a player's pack is deleted.

// Reads the packs afresh and opens the screen on its first page.
void OpenPacksScreen();

// Reads the packs again for the screen, on the page it shows (a pack saved).
void RefreshPacksScreen();

void DrawPacksPanel();
void DrawDeletePackPanel();
void ClickPacks(float px, float py);
void ClickDeletePack(float px, float py);

// Row r of the page shown holds a pack; a player's pack has a delete button;
// the packs fill more than one page.
bool PackRowShown(int row);
bool PackDeleteShown(int row);
bool PackPagesShown();
