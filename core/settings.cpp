/*
 * Starts the picture at 800x600, which 2 by 2 tiles of 512 cover.
 */
#include "core/settings.h"

uint32_t ScreenWidth = 800;
uint32_t ScreenHeight = 600;
float ScaleX = 1.0f;
float ScaleY = 1.0f;
float PictureLeft = 0.0f;
float PictureTop = 0.0f;
uint32_t TilesX = 2;
uint32_t TilesY = 2;
uint32_t TileSize = 512;
