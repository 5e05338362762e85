// Every picture the game draws: loaded once when the window is made, released
// when it goes away. Only the background scene changes, at each level start.
#include "app/images.h"
#include "app/Zorvites.h"

namespace {

// The palette BitmapPalette handed back last. It stays selected in the screen
// context until the next one replaces it there.
HPALETTE ScreenPalette = nullptr;

void FreePack(DIB*& pack) {
  SprDrv->FreeDibs(pack, 0, SpriteCount(pack));
  FreeSpriteArray(pack);
  pack = nullptr;
}

}  // namespace

const char* const SceneTitles[5] = {"Grass Land", "Desert Sands", "Water World", "Midnight Moon",
                                    "Earth Watch"};

void ShowScenePalette() {
  HPALETTE previous = ScreenPalette;
  ScreenPalette = SprDrv->BitmapPalette(ScreenDC, BackGround);
  if (previous && previous != ScreenPalette) DeletePalette(previous);
}

void ReleaseScenePalette() {
  if (!ScreenPalette) return;
  // Put a palette of our own in its place so the last one can go.
  HPALETTE stock = CreateHalftonePalette(ScreenDC);
  SelectPalette(ScreenDC, stock, FALSE);
  DeletePalette(ScreenPalette);
  ScreenPalette = nullptr;
}

void LoadBitmaps() {
  Misc = SprDrv->LoadSprites("Misc.zrk");
  GreenA = SprDrv->LoadSprites("Green.zrk");
  YellowA = SprDrv->LoadSprites("Yellow.zrk");
  PurpleA = SprDrv->LoadSprites("Purple.zrk");
  Sheild = SprDrv->LoadSprites("Sheild.zrk");
  Explosion = SprDrv->LoadSprites("Explode.zrk");
  AlienAmmo = SprDrv->LoadSprites("AlienAmmo.zrk");
  Bonus = SprDrv->LoadSprites("Bonus.zrk");

  BackGround = SprDrv->LoadSprite("Scenes.zrk", SceneTitles[0]);

  HeroShip = SprDrv->LoadSprite("Heros.zrk", "Hero Ship");
  HeroAmmo[0] = SprDrv->LoadSprite("Heros.zrk", "Photon 1");
  HeroAmmo[1] = SprDrv->LoadSprite("Heros.zrk", "Photon 2");

  ShowScenePalette();
}

void FreeBitmaps() {
  FreePack(Misc);
  FreePack(Explosion);
  FreePack(Sheild);
  FreePack(PurpleA);
  FreePack(GreenA);
  FreePack(YellowA);
  SprDrv->FreeDibs(HeroAmmo, 0, 2);
  FreePack(AlienAmmo);
  FreePack(Bonus);
  SprDrv->FreeDib(BackGround);
  SprDrv->FreeDib(HeroShip);
  BackGround = DIB{};
  HeroShip = DIB{};
  HeroAmmo[0] = HeroAmmo[1] = DIB{};
}

void LoadScene(int Level) {
  SprDrv->FreeDib(BackGround);
  BackGround = SprDrv->LoadSprite("Scenes.zrk", SceneTitles[Level % 5]);
}
