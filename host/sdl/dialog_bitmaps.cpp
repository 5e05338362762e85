// Bitmap resources for the window: read with SDL's bitmap reader and kept as
// renderer textures for the dialogs' picture controls.
#include "host/sdl/dialog_bitmaps.h"

#include <SDL.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/platform/data_file.h"

namespace host::sdl {

namespace {

// The largest bitmap file read for a picture control or the window's icon:
// far beyond any picture a dialog shows.
constexpr size_t kLargestBitmapFile = size_t(64) << 20;

// The bitmap file `name` in the data folder, read through SDL's bitmap reader;
// null with SDL's error set when it is not a regular file of a bitmap's size.
SDL_Surface* LoadBitmapFile(const char* name) {
  std::string path = HostResolveDataPath(name);
  std::vector<uint8_t> bytes;
  DataFileStatus read = ReadDataFile(path, kLargestBitmapFile, &bytes);
  if (!read.Ok()) {
    SDL_SetError("cannot read '%s': %s", path.c_str(),
                 DataFileReason(read, kLargestBitmapFile).c_str());
    return nullptr;
  }
  SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  return file ? SDL_LoadBMP_RW(file, 1) : nullptr;
}

}  // namespace

SDL_Surface* LoadBitmapResource(const BITMAP_RESOURCE& bitmap) {
  if (bitmap.Data && bitmap.Size <= size_t(INT_MAX)) {
    SDL_RWops* file = SDL_RWFromConstMem(bitmap.Data, int(bitmap.Size));
    return file ? SDL_LoadBMP_RW(file, 1) : nullptr;
  }
  if (!bitmap.Data && bitmap.FileName) return LoadBitmapFile(bitmap.FileName);
  SDL_SetError("bitmap resource %d has no data", bitmap.Id);
  return nullptr;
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
