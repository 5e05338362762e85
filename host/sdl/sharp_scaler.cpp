// Sharp scaling of the game's picture: whole-number nearest-neighbour
// enlargement on the renderer, then linear filtering for the fraction left.
#include "host/sdl/sharp_scaler.h"

#include <SDL.h>

namespace host::sdl {

SharpScaler::Source SharpScaler::Prepare(SDL_Renderer* renderer, SDL_Texture* picture, int width,
                                         int height, const SDL_Rect& src, const SDL_Rect& dest,
                                         ViewFilter filter, bool changed) {
  if (changed) largeCurrent_ = false;
  Source plain{picture, src.x, src.y, src.w, src.h};
  SDL_SetTextureScaleMode(picture, SDL_ScaleModeNearest);
  if (filter != ViewFilter::Sharp) return plain;
  SharpSteps steps = SharpStepsFor(src.w, src.h, dest.w, dest.h);
  if (!steps.Smooth) return plain;
  if (steps.WholeX == 1 && steps.WholeY == 1) {
    // No larger than the picture: smoothing is all that is left to do.
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
    return plain;
  }
  if (!Enlarge(renderer, picture, width * steps.WholeX, height * steps.WholeY)) return plain;
  return Source{large_, src.x * steps.WholeX, src.y * steps.WholeY, src.w * steps.WholeX,
                src.h * steps.WholeY};
}

// Makes large_ the picture enlarged, nearest neighbour, to width x height (whole
// multiples of its size), drawn again only when the picture or the size changed.
bool SharpScaler::Enlarge(SDL_Renderer* renderer, SDL_Texture* picture, int width, int height) {
  if (!large_ || largeWidth_ != width || largeHeight_ != height) {
    Clear();
    large_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width,
                               height);
    if (!large_) return false;
    largeWidth_ = width;
    largeHeight_ = height;
    SDL_SetTextureBlendMode(large_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(large_, SDL_ScaleModeLinear);
  }
  if (largeCurrent_) return true;
  if (SDL_SetRenderTarget(renderer, large_) != 0) return false;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetTextureBlendMode(picture, &blend);
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
  bool ok = SDL_RenderCopy(renderer, picture, nullptr, nullptr) == 0;
  SDL_SetTextureBlendMode(picture, blend);
  SDL_SetRenderTarget(renderer, nullptr);
  largeCurrent_ = ok;
  return ok;
}

void SharpScaler::Clear() {
  if (large_) SDL_DestroyTexture(large_);
  large_ = nullptr;
  largeWidth_ = 0;
  largeHeight_ = 0;
  largeCurrent_ = false;
}

}  // namespace host::sdl
