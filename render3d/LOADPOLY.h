// The model-file reader: a line-oriented text file (".3-d") becomes an OBJECT
// with its vertex and polygon arrays, and the release of such an object.
#pragma once

#include "render3d/TYPES.h"

// Reads the model file `Filename` (found in the data directory, without regard
// to case when the exact name is missing). Returns the new object, owned by the
// caller, or null after the message "Could Not Open File:  <name>" when the
// file cannot be opened; null without a word when start-up has told the player
// that the data folder lacks the game's files and this one is missing.
// Everything the file does not set is zero; lines that would store outside the
// object's arrays are skipped, so every polygon's corners point into the
// object's own vertex array.
OBJECT* LoadObject(const char* Filename);

// Releases an object made by LoadObject with all its arrays. Null is ignored.
void FreeObject(OBJECT* obj);
