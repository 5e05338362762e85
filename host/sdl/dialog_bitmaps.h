// The pictures of dialogs (bitmap resources) as textures of the window's
// renderer, loaded once each on the drawing thread.
#pragma once

#include <map>

#include "host/resource.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace host::sdl {

// A bitmap resource read into a surface (from memory, or from the data
// folder when the resource names a file); null with SDL's reason when unreadable.
SDL_Surface* LoadBitmapResource(const BITMAP_RESOURCE& bitmap);

struct DialogPicture {
  SDL_Texture* Texture = nullptr;  // null: unreadable
  int Width = 0;
  int Height = 0;
};

// Drawing thread only, under the UI lock.
class DialogBitmaps {
 public:
  DialogBitmaps() = default;
  ~DialogBitmaps() { Clear(); }
  DialogBitmaps(const DialogBitmaps&) = delete;
  DialogBitmaps& operator=(const DialogBitmaps&) = delete;

  // The picture of `bitmap`; an unreadable one is reported on stderr once.
  DialogPicture Get(SDL_Renderer* renderer, const BITMAP_RESOURCE* bitmap);
  // Lets go of every texture (before the renderer goes).
  void Clear();

 private:
  std::map<const BITMAP_RESOURCE*, DialogPicture> loaded_;
};

}  // namespace host::sdl
