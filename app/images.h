// Loading and releasing the game's pictures, and the screen palette that
// follows the background scene.
#pragma once

// The scenes in "Scenes.zrk", by Level mod 5.
extern const char* const SceneTitles[5];

// Loads every pack, the title scene and the cannon's images, then takes the
// scene's colours as the surface's colour table.
void LoadBitmaps();
// Releases every picture LoadBitmaps and LoadScene made.
void FreeBitmaps();
// Replaces the background with the scene of `Level`. The colours follow at the
// next paint.
void LoadScene(int Level);
// Makes the background's colours the surface's colour table and the screen
// palette, releasing the palette this replaces.
void ShowScenePalette();
// Releases the screen palette at the end of the run.
void ReleaseScenePalette();
