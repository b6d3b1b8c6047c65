#pragma once
#include "gfx/catalogue.h"

// Which pictures the loading screen and the menus before play draw: the
// browser loads those before it shows the main menu and the play's pictures
// after it (web/main.cpp), and packs its data in that order. Pure data, like
// the catalogue.
bool DrawnBeforePlay(const CatalogueEntry& entry);
