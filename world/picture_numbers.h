#pragma once
#include <cstdint>

// Picture numbers as the level files write them: a record names up to five
// pictures by their place in the game's picture catalogue (0 is no picture).
// The level tells its creatures, tombs and waypoints apart by the first of
// them; the game turns the numbers into textures when it draws.
using PictureNumber = uint32_t;
constexpr PictureNumber NoPicture = 0;

// The first picture of each of a walker's four strips, in the order of a
// record's picture slots 1 to 4. Each strip's frames follow its first picture
// four numbers apart.
struct StripNumbers {
  PictureNumber left;
  PictureNumber right;
  PictureNumber down;
  PictureNumber up;
};
constexpr StripNumbers PlayerStrips{10, 11, 12, 13};
constexpr StripNumbers SoulStrips{174, 175, 176, 177};
constexpr StripNumbers GhostStrips{230, 231, 232, 233};
constexpr StripNumbers HorrorStrips{274, 275, 276, 277};
constexpr StripNumbers DogStrips{318, 319, 320, 321};

// The first picture of the player, of each creature kind (its Down strip; the
// phantom's only strip), of a waypoint and of each kind of tomb.
constexpr PictureNumber PlayerNumber = PlayerStrips.down;
constexpr PictureNumber SoulNumber = SoulStrips.down;
constexpr PictureNumber GhostNumber = GhostStrips.down;
constexpr PictureNumber HorrorNumber = HorrorStrips.down;
constexpr PictureNumber DogNumber = DogStrips.down;
constexpr PictureNumber PhantomNumber = 442;
constexpr PictureNumber WaypointNumber = 551;
constexpr PictureNumber GhostTombNumber = 552;
constexpr PictureNumber SoulTombNumber = 553;
constexpr PictureNumber HorrorTombNumber = 554;
constexpr PictureNumber PhantomTombNumber = 555;

// The first picture of each kind of scenery; its other pictures follow one
// number apart (the plants: two flowers, then three grasses; the fences: the
// fence, the side fence, the gate).
constexpr PictureNumber FirstGraveNumber = 488;
constexpr PictureNumber FirstTreeNumber = 523;
constexpr PictureNumber FirstRoadNumber = 530;
constexpr PictureNumber FirstPlantNumber = 536;
constexpr PictureNumber FirstStoneNumber = 541;
constexpr PictureNumber FirstBenchNumber = 544;
constexpr PictureNumber FirstFenceNumber = 547;
constexpr PictureNumber MonumentNumber = 550;
