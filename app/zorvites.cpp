// The program's entry point, its main window procedure and the frame loop that
// draws one tick of the current mode (play, title or invasion) into the
// off-screen surface and stretches it over the window.
#include "app/Zorvites.h"

#include "app/COLORS.h"
#include "app/bonus.h"
#include "app/cannon.h"
#include "app/formation.h"
#include "app/highscores.h"
#include "app/images.h"
#include "app/music.h"
#include "app/panels.h"
#include "app/resource.h"
#include "app/settings.h"
#include "host/dialog.h"
#include "host/mmsystem.h"
#include "host/window.h"
#include "render3d/LOADPOLY.h"
#include "render3d/MATH3D.h"
#include "render3d/title_view.h"
#include "sound/MULTIMEDIA.h"

WINAPP WinApp;

// The title view: how far away the ship is and how it is turned. Static
// initial values; nothing resets them later.
int32_t Trans = kTitleTrans;
float XAngle = kTitleXAngle;
float YAngle = 0.0f;
float ZAngle = 0.0f;

namespace {

RECT WinRect;

const char* const ClassName = "MAINWND";
const char* const Caption = "Zorvex: Kelmorath v2.0";

// The whole surface stretched over the whole client area.
void PresentFrame() {
  SprDrv->StretchToScreen(ScreenDC, 0, 0, WinRect.right, WinRect.bottom, 0, 0, SprDrv->GetWidth(),
                          SprDrv->GetHeight());
}

// Fire, from a key or a joystick button: only while no cannon shot is in flight.
void Fire() {
  if (HeroStat.AmmoY != 999) return;
  HeroStat.AmmoX = HeroStat.ShipX + 22;
  HeroStat.AmmoY = 350;
  HeroStat.AmmoFrame = 1;
  sndPlaySoundA("Photon.Wav", SND_ASYNC);
}

// Opens panel k over the current mode, switches to it from another panel, or
// closes it when it is the one showing.
void ToggleOverlay(int k) {
  if (Pause.Paused && Pause.Status == k) {
    Pause.Paused = false;
    return;
  }
  Pause.PrevMode = Game.Status;
  Pause.Status = k;
  Pause.Paused = true;
}

// Escape closes the text panel that is showing, as choosing it again in the
// menu does; without a panel it does nothing. The original had no key for this.
void CloseOverlay() {
  if (Pause.Paused) ToggleOverlay(Pause.Status);
}

// The stick steers outside a dead zone of 1500 around its centre; inside it the
// cannon keeps its direction.
void JoystickMove(LPARAM lParam) {
  int JoyX = LOWORD(lParam);
  if (JoyX > JoyCenter + 1500) {
    KeyBuff[0] = 1;
    KeyBuff[1] = 0;
  } else if (JoyX < JoyCenter - 1500) {
    KeyBuff[1] = 1;
    KeyBuff[0] = 0;
  }
}

void KeyDown(WPARAM key) {
  switch (key) {
    case VK_CONTROL:
    case VK_SPACE:
      Fire();
      break;
    case VK_LEFT:
      KeyBuff[1] = 1;
      KeyBuff[0] = 0;
      break;
    case VK_RIGHT:
      KeyBuff[0] = 1;
      KeyBuff[1] = 0;
      break;
    case VK_UP:
      Trans += 100;
      break;
    case VK_DOWN:
      Trans -= 100;
      break;
    case VK_ESCAPE:
      CloseOverlay();
      break;
    default:
      break;
  }
}

void Command(HWND hWindow, WPARAM id) {
  switch (id) {
    case IDM_EXIT:
      PostQuitMessage(0);
      break;
    case IDM_NEW:
      Game.Score = 0;
      Game.Lives = 3;
      Game.Divide = 1;
      StartGame(hWindow, 1);
      break;
    case IDM_PAUSE:  // listed in the menu, does nothing
      break;
    case IDM_HIGHSCORES:
      DialogBoxParamA(WinApp.hInstance, MAKEINTRESOURCE(IDD_HIGHSCORES), hWindow, ScoresDlgProc, 0);
      break;
    case IDM_STORY:
      ToggleOverlay(1);
      break;
    case IDM_CREATOR:
      ToggleOverlay(3);
      break;
    case IDM_PUBLISHER:
      ToggleOverlay(2);
      break;
    case IDM_SETTINGS:
      DialogBoxParamA(WinApp.hInstance, MAKEINTRESOURCE(IDD_SETTINGS), hWindow, SettingsDlgProc, 0);
      break;
    case IDM_ABOUT:
      DialogBoxParamA(WinApp.hInstance, MAKEINTRESOURCE(IDD_ABOUT), hWindow, AboutDlgProc, 0);
      break;
    default:
      break;
  }
}

void CreateWindowObjects(HWND hWindow) {
  ScreenDC = GetDC(hWindow);
  SprDrv = new MEM_DC(500, 500);
  MidiDrv = new MCISEQ;
  Mat = new MATRIX;
  ShipModel = LoadObject("Ship.3-d");
  ReadInitFile(hWindow);
  LoadScores();
  LoadBitmaps();
  Game.Status = 2;
  SprDrv->DibBlt(BackGround, 0, 0);
  OldTime = NewTime = static_cast<int>(timeGetTime());
}

void DestroyWindowObjects() {
  PostQuitMessage(0);
  FreeBitmaps();
  ReleaseScenePalette();
  delete MidiDrv;
  MidiDrv = nullptr;
  delete SprDrv;
  SprDrv = nullptr;
  delete Mat;
  Mat = nullptr;
  FreeObject(ShipModel);
  ShipModel = nullptr;
}

void Paint(HWND hWindow) {
  PAINTSTRUCT ps;
  BeginPaint(hWindow, &ps);
  GetClientRect(hWindow, &WinRect);
  ShowScenePalette();
  PresentFrame();
  EndPaint(hWindow, &ps);
}

// One tick of play mode. The drawing order gives the layers, bottom to top:
// background, cannon shot, bonus ship and shot, exploding alien, aliens, alien
// shot, status bar, cannon, shields, explosion, status line.
void PlayBlock(HWND hWnd) {
  SprDrv->DibBlt(BackGround, 0, 0);

  if (HeroStat.ShipX <= 450 && KeyBuff[0]) HeroStat.ShipX += 4;
  if (HeroStat.ShipX >= 0 && KeyBuff[1]) HeroStat.ShipX -= 4;

  if (Aliens.NumAliens == 0) {
    Game.Level += 1;
    StartGame(hWnd, Game.Level);
  }

  if (Game.Score / Game.Divide >= 3000) {  // an extra life every 3000 points
    sndPlaySoundA("Free.Wav", SND_ASYNC);
    Game.Divide += 1;
    Game.Lives += 1;
    Game.Score += 100;
  }

  HandleHeroAmmo();

  if (Game.Lives < 0) {  // game over: the title view, the ending tune, and a name for a high score
    Game.Status = 2;
    StartTune(hWnd, 2);
    // A tie with the tenth entry qualifies; the rest of this tick runs after the dialog.
    if (Game.Score >= Scores[9]) {
      DialogBoxParamA(WinApp.hInstance, MAKEINTRESOURCE(IDD_NEWHIGH), hWnd, NewHighDlgProc, 0);
    }
  }

  DisplayBonus();
  BonusAmmo(hWnd);

  AnimateAliens();
  MoveAliens(hWnd);
  ExplodeAlien();
  DrawAliens(PurpleA, 0);
  DrawAliens(GreenA, 1);
  DrawAliens(YellowA, 2);
  ArrayStatus();
  AliensAmmo(hWnd);

  SprDrv->TransBlt(Misc[0], 0, 420, 0);
  if (!HeroStat.Hit) SprDrv->TransBlt(HeroShip, HeroStat.ShipX, 350, 0);

  DecoyStatus();
  if (Sheilds[0].HitCount < 4) SprDrv->TransBlt(Sheild[Sheilds[0].HitCount], 50, 300, 0);
  if (Sheilds[1].HitCount < 4) SprDrv->TransBlt(Sheild[Sheilds[1].HitCount], 400, 300, 0);
  ExplodeObject();

  SprDrv->SetFont(15, 21, BLUE);
  SprDrv->DisplayText(Game.Score, 250, 480);
  SprDrv->DisplayText(Game.Level, 450, 480);
  SprDrv->DisplayText(Game.Lives, 155, 477);
  SprDrv->DeleteFont();

  PresentFrame();
}

// The open overlay's text panel, over the ship; any other Pause.Status draws none.
void DrawPanel() {
  switch (Pause.Status) {
    case 1:
      DisplayStory();
      break;
    case 2:
      DisplayInfo();
      break;
    case 3:
      DisplayCreator();
      break;
    default:
      break;
  }
}

void TitleBlock() {
  SprDrv->DibBlt(BackGround, 0, 0);
  YAngle = static_cast<float>(YAngle + 0.02);

  // Without a model (its file could not be read) only the background and the
  // panels are shown.
  if (ShipModel) {
    DrawTitleShip(SprDrv, Mat, ShipModel, XAngle, YAngle, ZAngle, Trans);
  }

  if (Pause.Paused) DrawPanel();
  PresentFrame();
}

// The formation has landed: it marches on and steps down without end, and
// nothing else moves or is drawn.
void InvasionBlock(HWND hWnd) {
  SprDrv->DibBlt(BackGround, 0, 0);
  AnimateAliens();
  MoveAliens(hWnd);
  DrawAliens(PurpleA, 0);
  DrawAliens(GreenA, 1);
  DrawAliens(YellowA, 2);
  PresentFrame();
}

}  // namespace

int WinMain(HINSTANCE hInstance, HINSTANCE hPrevInst, const char* cmdString, int cmdShow) {
  (void)cmdString;
  WinApp.hInstance = hInstance;
  WinApp.hPrevInst = hPrevInst;
  WinApp.cmdShow = cmdShow;

  if (!hPrevInst) {
    WNDCLASSA wc = {};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = WndProc;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIconA(hInstance, MAKEINTRESOURCE(1));
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = GetStockBrush(LTGRAY_BRUSH);
    wc.lpszClassName = ClassName;
    RegisterClassA(&wc);
  }

  hMenuInit = LoadMenuA(hInstance, MAKEINTRESOURCE(1));
  HWND hWindow = CreateWindowExA(0, ClassName, Caption, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                 CW_USEDEFAULT, 508, 547, nullptr, hMenuInit, hInstance, nullptr);
  if (!hWindow) return 1;
  ShowWindow(hWindow, SW_SHOWNORMAL);
  UpdateWindow(hWindow);

  MSG msg;
  for (;;) {
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) return static_cast<int>(msg.wParam);
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    } else if (AppIdle(hWindow)) {
      WaitMessage();
    } else {
      // Sleep until the next tick is due instead of polling without pause.
      HostIdleUntil(static_cast<DWORD>(OldTime) + static_cast<DWORD>(HostTickGap()) + 1);
    }
  }
}

LRESULT WndProc(HWND hWindow, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      CreateWindowObjects(hWindow);
      return 0;
    case WM_DESTROY:
      DestroyWindowObjects();
      return 0;
    case WM_ACTIVATE:
      SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, LOWORD(wParam) == WA_INACTIVE, nullptr,
                            SPIF_UPDATEINIFILE);
      return 0;
    case WM_PAINT:
      Paint(hWindow);
      return 0;
    case WM_KEYDOWN:
      KeyDown(wParam);
      return 0;
    case WM_KEYUP:
      return 0;
    case WM_COMMAND:
      Command(hWindow, wParam);
      return 0;
    case MM_JOY1MOVE:
    case MM_JOY2MOVE:
      JoystickMove(lParam);
      return 0;
    case MM_JOY1BUTTONDOWN:
    case MM_JOY2BUTTONDOWN:
      Fire();
      return 0;
    case MM_MCINOTIFY:  // only a tune played to its end starts again
      if (wParam == MCI_NOTIFY_SUCCESSFUL) ReplayTune(hWindow);
      return 0;
    default:
      return DefWindowProcA(hWindow, message, wParam, lParam);
  }
}

UINT StartButtonCommand() { return Game.Status == 0 ? IDM_PAUSE : IDM_NEW; }

int AppIdle(HWND hWnd) {
  NewTime = static_cast<int>(timeGetTime());
  if (NewTime - OldTime <= HostTickGap()) return 0;
  HostTickBegins();
  GetClientRect(hWnd, &WinRect);

  if (Game.Status == 0 && !Pause.Paused) PlayBlock(hWnd);
  if (Game.Status == 2 || Pause.Paused) TitleBlock();
  if (Game.Status == 1) InvasionBlock(hWnd);

  OldTime = NewTime;
  return 0;
}
