// The game's pictures, made by code: each function writes its files into `dir`
// and returns false with the reason in *error when it cannot.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

bool MakeSpritePacks(const std::string& dir, std::string* error);  // every pack but Scenes.zrk
bool MakeScenes(const std::string& dir, std::string* error);       // Scenes.zrk
bool MakeBannerAndIcon(const std::string& dir, std::string* error);

// The window icon, the purple alien, at `size` x `size` pixels: four bytes per
// pixel (red, green, blue, alpha), rows top-down. Size 64 is Icon.bmp.
std::vector<uint8_t> IconRgba(int size);
