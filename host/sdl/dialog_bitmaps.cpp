// Bitmap resources for the window: read with SDL's bitmap reader and kept as
// renderer textures for the dialogs' picture controls.
#include "host/sdl/dialog_bitmaps.h"

#include <SDL.h>

#include <climits>
#include <cstdio>

#include "host/host.h"

namespace host::sdl {

SDL_Surface* LoadBitmapResource(const BITMAP_RESOURCE& bitmap) {
  SDL_RWops* file = nullptr;
  if (bitmap.Data && bitmap.Size <= size_t(INT_MAX)) {
    file = SDL_RWFromConstMem(bitmap.Data, int(bitmap.Size));
  } else if (!bitmap.Data && bitmap.FileName) {
    file = SDL_RWFromFile(HostResolveDataPath(bitmap.FileName).c_str(), "rb");
  } else {
    SDL_SetError("bitmap resource %d has no data", bitmap.Id);
  }
  return file ? SDL_LoadBMP_RW(file, 1) : nullptr;
}

DialogPicture DialogBitmaps::Get(SDL_Renderer* renderer, const BITMAP_RESOURCE* bitmap) {
  if (!bitmap || !renderer) return {};
  auto found = loaded_.find(bitmap);
  if (found != loaded_.end()) return found->second;
  DialogPicture picture;
  if (SDL_Surface* image = LoadBitmapResource(*bitmap)) {
    picture.Texture = SDL_CreateTextureFromSurface(renderer, image);
    picture.Width = image->w;
    picture.Height = image->h;
    SDL_FreeSurface(image);
  }
  if (!picture.Texture) {
    std::fprintf(stderr, "zorvites: cannot show bitmap %d (%s): %s\n", bitmap->Id,
                 bitmap->FileName ? bitmap->FileName : "in memory", SDL_GetError());
  }
  loaded_[bitmap] = picture;
  return picture;
}

void DialogBitmaps::Clear() {
  for (auto& entry : loaded_) {
    if (entry.second.Texture) SDL_DestroyTexture(entry.second.Texture);
  }
  loaded_.clear();
}

}  // namespace host::sdl
