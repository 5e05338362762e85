// Palette objects and the emulated screen palette of the main window's drawing
// context: selecting, realising and animating change a 256-entry system
// palette that can be read back. Main thread only.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "formats/halftone.h"
#include "host/gdi.h"
#include "host/services/palette_observer.h"
#include "host/services/screen_context.h"

namespace {

constexpr UINT kSystemSize = 256;
constexpr UINT kStaticLow = 10;  // slots 0-9 and 246-255 hold the static colours
constexpr UINT kOwnedSlots = 236;

struct PaletteObject {
  std::vector<PALETTEENTRY> Entries;
};

// Handles are serial numbers, never reused, so a stale or doubly deleted
// handle can never reach another palette.
struct PaletteState {
  std::unordered_map<uintptr_t, std::unique_ptr<PaletteObject>> Live;
  uintptr_t NextHandle = 0x7A10000;
  const PaletteObject* Realized = nullptr;  // the palette last realised, while it lives
  UINT RealizedSlot = 0;                    // system slot of its entry 0
  UINT RealizedCount = 0;                   // entries it placed in the system palette
};

host::PALETTE_ANIMATION_OBSERVER gAnimationObserver = nullptr;

PaletteState& State() {
  static PaletteState* state = new PaletteState;  // handles stay checkable during shutdown
  return *state;
}

PaletteObject* Lookup(HPALETTE palette) {
  auto found = State().Live.find(reinterpret_cast<uintptr_t>(palette));
  return found == State().Live.end() ? nullptr : found->second.get();
}

HPALETTE MakePalette(const PALETTEENTRY* entries, UINT count) {
  PaletteState& state = State();
  uintptr_t handle = state.NextHandle++;
  state.Live[handle] = std::make_unique<PaletteObject>(
      PaletteObject{std::vector<PALETTEENTRY>(entries, entries + count)});
  return reinterpret_cast<HPALETTE>(handle);
}

int ColorDistance(int red, int green, int blue, COLORREF color) {
  int dr = red - GetRValue(color), dg = green - GetGValue(color), db = blue - GetBValue(color);
  return dr * dr + dg * dg + db * db;
}

void KeepStaticColors(PALETTEENTRY* system) {
  const PALETTEENTRY* halftone = HalftoneEntries();
  std::copy(halftone, halftone + kStaticLow, system);
  std::copy(halftone + kStaticLow + kOwnedSlots, halftone + kSystemSize,
            system + kStaticLow + kOwnedSlots);
}

}  // namespace

namespace host {

void SetPaletteAnimationObserver(PALETTE_ANIMATION_OBSERVER observer) {
  gAnimationObserver = observer;
}

ScreenContext& MainScreenContext() {
  static ScreenContext* context = [] {
    auto* made = new ScreenContext;
    std::copy(HalftoneEntries(), HalftoneEntries() + kSystemSize, made->System);
    return made;
  }();
  return *context;
}

}  // namespace host

HPALETTE CreateHalftonePalette(HDC dc) {
  (void)dc;
  return MakePalette(HalftoneEntries(), kSystemSize);
}

// Palettes of 1 to 256 entries; anything else is refused with null.
HPALETTE CreatePalette(const LOGPALETTE* logPalette) {
  if (!logPalette || logPalette->palNumEntries == 0 || logPalette->palNumEntries > kSystemSize)
    return nullptr;
  return MakePalette(logPalette->palPalEntry, logPalette->palNumEntries);
}

// With null entries: the number of entries of the palette.
UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries) {
  PaletteObject* object = Lookup(palette);
  if (!object) return 0;
  UINT size = UINT(object->Entries.size());
  if (!entries) return size;
  if (start >= size) return 0;
  UINT copied = std::min(count, size - start);
  std::copy_n(object->Entries.begin() + start, copied, entries);
  return copied;
}

// Every drawing context is the one screen context of the main window. A handle
// that is not a live palette is refused with null and changes nothing.
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground) {
  (void)dc;
  (void)forceBackground;
  if (!Lookup(palette)) return nullptr;
  host::ScreenContext& context = host::MainScreenContext();
  HPALETTE previous = context.Selected;
  context.Selected = palette;
  return previous;
}

// A palette of 256 entries fills every slot; a smaller one fills the slots from
// 10 on (at most 236) and the twenty static colours are put back around it.
// Returns the number of entries placed.
UINT RealizePalette(HDC dc) {
  (void)dc;
  host::ScreenContext& context = host::MainScreenContext();
  PaletteState& state = State();
  const PaletteObject* object = Lookup(context.Selected);
  const PALETTEENTRY* entries = object ? object->Entries.data() : HalftoneEntries();
  UINT size = object ? UINT(object->Entries.size()) : kSystemSize;
  if (size >= kSystemSize) {
    std::copy(entries, entries + kSystemSize, context.System);
    state.RealizedSlot = 0;
    state.RealizedCount = kSystemSize;
  } else {
    KeepStaticColors(context.System);
    state.RealizedSlot = kStaticLow;
    state.RealizedCount = std::min(size, kOwnedSlots);
    std::copy(entries, entries + state.RealizedCount, context.System + kStaticLow);
  }
  state.Realized = object;
  return state.RealizedCount;
}

// Only entries flagged PC_RESERVED change (they keep the flag); when the
// palette is the one realised, its system slots change at once.
BOOL AnimatePalette(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY* entries) {
  PaletteObject* object = Lookup(palette);
  if (!object || !entries) return FALSE;
  PaletteState& state = State();
  UINT size = UINT(object->Entries.size());
  for (UINT i = start; i < size && i - start < count; ++i) {
    PALETTEENTRY& entry = object->Entries[i];
    if (!(entry.peFlags & PC_RESERVED)) continue;
    const PALETTEENTRY& from = entries[i - start];
    entry = PALETTEENTRY{from.peRed, from.peGreen, from.peBlue, entry.peFlags};
    if (state.Realized == object && i < state.RealizedCount)
      host::MainScreenContext().System[state.RealizedSlot + i] = entry;
  }
  if (gAnimationObserver) gAnimationObserver(palette, start, count);
  return TRUE;
}

// With null entries: the size of the system palette.
UINT GetSystemPaletteEntries(HDC dc, UINT start, UINT count, PALETTEENTRY* entries) {
  (void)dc;
  if (!entries) return kSystemSize;
  if (start >= kSystemSize) return 0;
  UINT copied = std::min(count, kSystemSize - start);
  std::copy_n(host::MainScreenContext().System + start, copied, entries);
  return copied;
}

// A handle that is not a live palette answers 0, an index every caller can use.
UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color) {
  PaletteObject* object = Lookup(palette);
  if (!object) return 0;
  UINT best = 0;
  int bestDistance = 1 << 30;
  for (UINT i = 0; i < object->Entries.size(); ++i) {
    const PALETTEENTRY& e = object->Entries[i];
    int distance = ColorDistance(e.peRed, e.peGreen, e.peBlue, color);
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

BOOL DeletePalette(HPALETTE palette) {
  PaletteObject* object = Lookup(palette);
  if (!object || host::MainScreenContext().Selected == palette) return FALSE;
  PaletteState& state = State();
  if (state.Realized == object) state.Realized = nullptr;
  state.Live.erase(reinterpret_cast<uintptr_t>(palette));
  return TRUE;
}

BYTE NearestColorIndex(const RGBQUAD* table, int entries, COLORREF color) {
  if (!table) return 0;
  entries = std::min(entries, 256);
  int best = 0;
  int bestDistance = 1 << 30;
  for (int i = 0; i < entries; ++i) {
    int distance = ColorDistance(table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue, color);
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return BYTE(best);
}
