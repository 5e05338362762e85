// The game's global state: the records that the rules read and write directly,
// the alien grid, the input and timing globals, the shared objects made by the
// main window and every loaded image. All of them are zero at program start.
#pragma once

#include <cstdint>
#include <string>

#include "app/WINAPP.h"
#include "gfx/MEMDC.h"
#include "host/types.h"

class MCISEQ;
class MATRIX;
struct OBJECT;

// The player's cannon and its shot. 999 in AmmoY: no shot in flight.
struct HeroStat {
  int ShipX;
  int AmmoX;
  int AmmoY;
  int AmmoFrame;
  bool Hit;
};

// The one explosion slot shared by the cannon, the shields and the bonus ship.
struct Explode {
  int ExplodeX;
  int ExplodeY;
  int Frame;  // next frame to draw 0 ... 7; 8 or more finished; 999 idle
};

struct Game {
  int Status;  // 0 play mode, 1 invasion mode, 2 title mode
  int Divide;  // the next extra life comes at Score / Divide >= 3000
  int Lives;
  int Score;
  int Level;
};

// The overlay of text panels.
struct Pause {
  int PrevMode;  // recorded, never read
  int Status;    // 1 story, 2 information, 3 creator
  bool Paused;
};

// One shield; the name is spelt so throughout the game.
struct Sheilds {
  int HitCount;
};

// The formation and its one shot.
struct Aliens {
  bool Successful;  // set at level start, never read
  int CurFrame;
  int Counter;
  int dir;  // 0 right, 1 left
  int HitLocX;
  int HitLocY;
  int HitFrame;
  int HitAlien;
  int AmmoX;
  int AmmoY;
  int AmmoFrm;
  int ArrayX;
  int ArrayY;
  int XOffset;
  int YOffset;  // never read
  int WidthOffset;
  int HeightOffset;
  int NumAliens;
  int Momentum;
};

// The bonus ship and its shot.
struct BonusAli {
  int XPos;
  int AmmoX;
  int AmmoY;
  int AmmoFrm;
  int Frame;
  int Counter;
  bool Destroyed;
};

// The tune state. Capiable is spelt so throughout the game.
struct Music {
  int Current;    // index into JukeBox
  bool Capiable;  // a MIDI output device exists; set at every level start
  bool Playing;   // a tune has been started; never cleared
};

extern struct HeroStat HeroStat;
extern struct Explode Explode;
extern struct Game Game;
extern struct Pause Pause;
extern struct Sheilds Sheilds[2];
extern struct Aliens Aliens;
extern struct BonusAli BonusAli;
extern struct Music Music;

// The alien grid, column first: Zorvites[c][r] nonzero is a living alien.
extern int Zorvites[6][3];

extern int KeyBuff[2];  // [0] the cannon moves right, [1] it moves left
extern int NewTime;
extern int OldTime;
extern int JoyCenter;

extern HMENU hMenuInit;
extern HDC ScreenDC;
extern MEM_DC* SprDrv;
extern MCISEQ* MidiDrv;
extern MATRIX* Mat;
extern OBJECT* ShipModel;

extern DIB BackGround;
extern DIB HeroShip;
extern DIB HeroAmmo[2];
extern DIB* Misc;
extern DIB* GreenA;
extern DIB* YellowA;
extern DIB* PurpleA;
extern DIB* Sheild;
extern DIB* Explosion;
extern DIB* AlienAmmo;
extern DIB* Bonus;

// The title view.
extern int32_t Trans;  // 32-bit, as the game was built
extern float XAngle;
extern float YAngle;
extern float ZAngle;

// The high-score table, best first.
extern char Names[10][50];
extern int Scores[10];

// Starts level `Level`: resets every record of the level, picks the scene and
// starts the level tune. Score, lives and the extra-life divisor carry over.
void StartGame(HWND hWnd, int Level);

// The globals above as JSON members, for scripted runs (--state-out).
class HostStateMembers;
void WriteGameState(HostStateMembers& state);

// The mode, score, lives and open panel, for the window's note at a game's end.
struct HostGameView;
HostGameView ReadGameView();
