// Writes the ship in the game's text model format (".3-d").
#pragma once

#include <string>

#include "tools/shipgen/model.h"

// The whole file: a solid object with its counts, then every corner and every
// face with its colour block. Corners are numbered solid by solid.
std::string ModelText(const Model& model);

// Writes ModelText to `path`; on failure says why in `error`.
bool WriteModel(const Model& model, const std::string& path, std::string* error);
