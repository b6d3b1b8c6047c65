#pragma once

struct Level;

// Hands the loaded records of a level that stand for the player, a creature,
// a tomb or a waypoint over to the level's typed tables, counts the foes, and
// ties tombs and waypoints to their creatures. Records it does not recognise
// stay as the level's scenery.
void ClassifyActors(Level& level);
