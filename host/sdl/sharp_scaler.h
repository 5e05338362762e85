// The picture's texture made ready to be drawn at any size: with the sharp
// filter it is first enlarged by whole numbers, nearest neighbour, into a
// texture of its own, and only the rest of the way is smoothed, so that the
// dithered art shows no uneven stripes and no blur. Drawing thread only.
#pragma once

#include "host/comforts/view_fit.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace host::sdl {

class SharpScaler {
 public:
  SharpScaler() = default;
  ~SharpScaler() { Clear(); }
  SharpScaler(const SharpScaler&) = delete;
  SharpScaler& operator=(const SharpScaler&) = delete;

  // What to copy to show the part `src` of the picture at the size of `dest`:
  // a texture with its filter set, and the part of it that is `src`.
  struct Source {
    SDL_Texture* Texture = nullptr;
    int X = 0, Y = 0, Width = 0, Height = 0;
  };

  // The picture is `picture`, width x height pixels, in nearest filtering.
  // `changed` says its pixels are new since the last call. When the enlarged
  // texture cannot be made the picture is given as it is, in nearest.
  Source Prepare(SDL_Renderer* renderer, SDL_Texture* picture, int width, int height,
                 const SDL_Rect& src, const SDL_Rect& dest, ViewFilter filter, bool changed);
  // Lets the enlarged texture go (before its renderer is destroyed).
  void Clear();

 private:
  bool Enlarge(SDL_Renderer* renderer, SDL_Texture* picture, int width, int height);

  SDL_Texture* large_ = nullptr;
  int largeWidth_ = 0;
  int largeHeight_ = 0;
  bool largeCurrent_ = false;  // holds the picture's latest pixels
};

}  // namespace host::sdl
