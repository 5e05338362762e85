// The game's pictures, made by code: each function writes its files into `dir`
// and returns false with the reason in *error when it cannot.
#pragma once

#include <string>

bool MakeSpritePacks(const std::string& dir, std::string* error);  // every pack but Scenes.zrk
bool MakeScenes(const std::string& dir, std::string* error);       // Scenes.zrk
bool MakeBannerAndIcon(const std::string& dir, std::string* error);
