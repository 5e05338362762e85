// The game's records and images, and the start of a level: every record of the
// level is reset, the scene is chosen from the level number and the level tune
// starts.
#include "app/Zorvites.h"

#include "app/images.h"
#include "app/music.h"
#include "host/mmsystem.h"

struct HeroStat HeroStat;
struct Explode Explode;
struct Game Game;
struct Pause Pause;
struct Sheilds Sheilds[2];
struct Aliens Aliens;
struct BonusAli BonusAli;
struct Music Music;

int Zorvites[6][3];
int KeyBuff[2];
int NewTime;
int OldTime;
int JoyCenter;

HMENU hMenuInit;
HDC ScreenDC;
MEM_DC* SprDrv;
MCISEQ* MidiDrv;
MATRIX* Mat;
OBJECT* ShipModel;

DIB BackGround;
DIB HeroShip;
DIB HeroAmmo[2];
DIB* Misc;
DIB* GreenA;
DIB* YellowA;
DIB* PurpleA;
DIB* Sheild;
DIB* Explosion;
DIB* AlienAmmo;
DIB* Bonus;

void StartGame(HWND hWnd, int Level) {
  for (auto& column : Zorvites)
    for (int& cell : column) cell = 1;

  HeroStat.ShipX = 350;
  HeroStat.AmmoX = 250;
  HeroStat.AmmoY = 999;
  HeroStat.Hit = false;

  Game.Status = 0;
  Game.Level = Level;

  BonusAli.XPos = -50;
  BonusAli.AmmoY = 999;
  BonusAli.AmmoFrm = 2;
  BonusAli.Frame = 0;
  BonusAli.Counter = 0;
  BonusAli.Destroyed = false;

  Aliens.Successful = true;
  Aliens.ArrayX = 0;
  Aliens.ArrayY = 0;
  Aliens.Counter = 0;
  Aliens.CurFrame = 2;
  Aliens.dir = 0;
  Aliens.HitAlien = 999;
  Aliens.AmmoX = 999;
  Aliens.AmmoY = 999;
  Aliens.XOffset = 0;
  Aliens.YOffset = 0;
  Aliens.WidthOffset = 0;
  Aliens.HeightOffset = 150;
  Aliens.NumAliens = 18;
  Aliens.AmmoFrm = 0;
  Aliens.Momentum = 10;

  Explode.Frame = 999;

  Sheilds[0].HitCount = 0;
  Sheilds[1].HitCount = 0;

  Music.Current = 0;
  Music.Capiable = false;

  LoadScene(Level);

  if (midiOutGetNumDevs() == 0) return;  // no MIDI device: no music
  Music.Capiable = true;
  StartTune(hWnd, 0);  // the level tune
}
