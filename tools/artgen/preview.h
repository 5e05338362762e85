// Previews of the art: every pack in a folder as a contact sheet of PNG
// pictures, and a mock playfield put together from them as the game draws it.
#pragma once

#include <string>

// Reads the packs in `dataDir` and writes `previewDir`/<pack>.png for each,
// contact.png with all sprite packs and mock.png, the playfield of a level.
bool WritePreviews(const std::string& dataDir, const std::string& previewDir, std::string* error);
