#pragma once
#include <cstdint>

// Picture numbers as the level files write them: a record names up to five
// pictures by their place in the game's picture catalogue (0 is no picture).
// The level tells its creatures, tombs and waypoints apart by the first of
// them; the game turns the numbers into textures when it draws.
using PictureNumber = uint32_t;
constexpr PictureNumber NoPicture = 0;

// The first picture of the player, of each creature kind (its Down strip; the
// phantom's only strip), of a waypoint and of each kind of tomb.
constexpr PictureNumber PlayerNumber = 12;
constexpr PictureNumber SoulNumber = 176;
constexpr PictureNumber GhostNumber = 232;
constexpr PictureNumber HorrorNumber = 276;
constexpr PictureNumber DogNumber = 320;
constexpr PictureNumber PhantomNumber = 442;
constexpr PictureNumber WaypointNumber = 551;
constexpr PictureNumber GhostTombNumber = 552;
constexpr PictureNumber SoulTombNumber = 553;
constexpr PictureNumber HorrorTombNumber = 554;
constexpr PictureNumber PhantomTombNumber = 555;
