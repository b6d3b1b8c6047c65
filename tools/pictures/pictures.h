#pragma once
#include <memory>
#include <string>

#include "tools/pictures/canvas.h"

// One drawing operation per kind of picture. Sprites are drawn in a 100 x 100
// space with the foot point at (50, 70); directions are Left 0, Right 1,
// Down 2, Up 3.
using Picture = std::unique_ptr<Canvas>;

// Screens.
Picture LoadingPicture();
// The window's icon, and the desktop's (64.png, 128.png, 256.png and
// scalable.svg) written into a folder.
Picture Icon();
void WriteDesktopIcons(const std::string& dir);

// The character, 41 poses per direction.
Picture PlayerPicture(int direction, int frame);
// The same drawn into any cairo context in the 100 x 100 sprite space; a
// ghost drawn without light leaves out its soft glows.
void DrawPlayer(cairo_t* cr, int direction, int frame);
void DrawGhost(cairo_t* cr, int direction, int frame, bool light = true);

// Floating creatures. Ghost and Horror frames are 3..13 of 14; the Soul's
// 0..13; the Phantom has one strip of 46.
Picture GhostPicture(int direction, int frame);
Picture HorrorPicture(int direction, int frame);
Picture SoulPicture(int direction, int frame);
Picture PhantomPicture(int frame);

// The dog: bark 0-6, run 7-20, sit 21-29, seated 30.
Picture DogPicture(int direction, int frame);

// Tomb animations of 31 frames: kind 0 ghost, 1 soul, 2 horror, 3 phantom.
Picture TombPicture(int kind, int frame);

// Effects.
Picture WaterPicture(int frame);
Picture BlurPicture();
Picture PointPicture();
Picture BlankPicture();
Picture DigitPicture(int digit);

// Scenery.
Picture GravePicture(int g);
Picture TreePicture(int t);
Picture RoadPicture(int r);
Picture PlantPicture(int p);
Picture StonePicture(int s);
Picture BenchPicture(int b);
Picture FencePicture(int f);
Picture DecorTombPicture();

// Full-screen scenes, one quarter each (0 top left, 1 top right, 2 bottom
// left, 3 bottom right), and the menu's foreground over the top-left quarter.
Picture FieldQuarter(int q);
Picture MenuQuarter(int q);
// Whether the main menu's scene shows the exit item (not in the browser).
void ShowMenuExit(bool shown);
// The options name the settings' file, which a player of the browser's
// version never sees: its pictures say the choices are kept in the browser.
void NameSettingsFile(bool named);
Picture MenuForegroundPicture();

// The font atlas and its metrics file (FontAtlasFile, FontMetricsFile).
void WriteFontAtlases(const std::string& dataDir);

// MenuTextures[index]: menus, panels, results, medals, training panels.
Picture MenuPicture(int index);

// OptionTextures[index]: the options' further pages and the training panels
// without key names.
Picture OptionPicture(int index);
