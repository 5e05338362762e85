// The real backend: an SDL2 window with an ImGui menu bar over the game view,
// keys and window events turned into the game's messages, a monotonic clock
// with exact sleeps, and a present whose drawing runs on its own thread so that
// the ticks keep their rate whatever the window's size.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "host/backend.h"
#include "host/comforts/first_start.h"
#include "host/comforts/game_end_note.h"
#include "host/comforts/game_speed.h"
#include "host/comforts/view_fit.h"
#include "host/mmsystem.h"
#include "host/outputs/recorder.h"
#include "host/outputs/run_outputs.h"
#include "host/platform/box_process.h"
#include "host/platform/detached_launch.h"
#include "host/platform/quit_signals.h"
#include "host/sdl/audio_out.h"
#include "host/sdl/backend_sdl.h"
#include "host/sdl/beeper.h"
#include "host/sdl/clock.h"
#include "host/sdl/comfort_controls.h"
#include "host/sdl/controls_help.h"
#include "host/sdl/dialog_loop.h"
#include "host/sdl/game_controllers.h"
#include "host/sdl/joysticks.h"
#include "host/sdl/keymap.h"
#include "host/sdl/lasting_notes.h"
#include "host/sdl/menu_bar.h"
#include "host/sdl/message_box.h"
#include "host/sdl/options_menu.h"
#include "host/sdl/run_stats.h"
#include "host/sdl/screen.h"
#include "host/sdl/screenshots.h"
#include "host/sdl/title_note.h"
#include "host/sdl/video_mode.h"
#include "host/window.h"

namespace host {

namespace {

constexpr int kMaxScale = 16;         // the largest --scale accepted
constexpr int kMenuBarEstimate = 20;  // per unit of scale, for choosing the scale
constexpr int kWindowFrameEstimate = 40;
constexpr DWORD kFrozenIdleMs = 10;  // the idle loop's sleep while the game stands still

// The window's scale: as asked (0: the largest whole multiple that fits the
// display's usable area). A scale asked for that would not fit is lowered to
// the largest that does, and the player is told so.
int ChooseScale(int requested, const WindowSetup& setup) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
    return requested > 0 ? std::min(requested, kMaxScale) : 1;
  }
  int scale = FittingScale(requested, kMaxScale, usable.w, usable.h, setup.ViewWidth,
                           setup.ViewHeight, kMenuBarEstimate, kWindowFrameEstimate);
  if (requested > scale) {
    SDL_Rect screen;
    if (SDL_GetDisplayBounds(0, &screen) != 0) screen = usable;
    std::fprintf(stderr, "zorvites: --scale %d does not fit the %d x %d screen; using %d\n",
                 requested, screen.w, screen.h, scale);
  }
  return scale;
}

// SDL falls back to drivers that show nothing when no display can be opened;
// a game nobody can see would run on unseen, so only a player's own choice of
// such a driver (SDL_VIDEODRIVER) is kept.
bool InvisibleVideo() {
  if (std::getenv("SDL_VIDEODRIVER")) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
         std::strcmp(driver, "evdev") == 0;
}

void Post(UINT message, WPARAM wParam, LPARAM lParam) {
  PostToQueue(MainWindow(), message, wParam, lParam);
}

Uint32 MessageBoxFlags(UINT type) {
  switch (type & 0xF0) {
    case MB_ICONHAND:
      return SDL_MESSAGEBOX_ERROR;
    case MB_ICONEXCLAMATION:
      return SDL_MESSAGEBOX_WARNING;
    default:
      return SDL_MESSAGEBOX_INFORMATION;
  }
}

bool IsCloseRequest(const SDL_Event& event) {
  return event.type == SDL_QUIT ||
         (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
}

class SdlBackend final : public Backend {
 public:
  // Made on the game's thread, which alone may shut it down.
  explicit SdlBackend(const HostOptions& options)
      : options_(options),
        audio_(options.NoMidi),
        gameThread_(std::this_thread::get_id()),
        firstStart_(SettingsFileMissing()) {}
  ~SdlBackend() override { Shutdown(); }

  // Opens the outputs the options name; false (said on stderr) when one cannot be made.
  bool OpenOutputs() { return outputs_.Open(options_); }

  bool OpenWindow(const WindowSetup& setup) override;
  void CloseWindow() override {
    video_.Settle(screen_, clock_.Seconds(), true);
    screen_.Close();
  }
  void ShowWindow() override { screen_.Show(); }
  void PumpInput() override;
  void IdleUntil(DWORD dueMs) override;
  // The game's clock, which stands still while the game is paused.
  DWORD Milliseconds() override {
    lastReadMs_ = clock_.Milliseconds();
    return comforts_.GameMs(lastReadMs_);
  }
  int64_t Seconds() override { return static_cast<int64_t>(std::time(nullptr)); }
  void ViewSize(int* width, int* height) override { screen_.ViewSize(width, height); }
  void Present(const SURFACE_VIEW& src, const RECT& srcRect, const RECT& destRect) override;
  void ShowMessageBox(const char* text, const char* caption, UINT type) override;
  void Beep(UINT type) override { beeper_->Beep(type, audio_); }
  void SetScreenSaver(bool enabled) override;
  int StartProgram(const ToolCommand& command) override {
    return StartDetached(command.Path, command.Argv);
  }
  void RunDialog(DialogRun& dialog) override;
  void PlayEffect(const EffectSound& sound) override { audio_.PlayEffect(sound); }
  void PlayDefaultBeep() override { audio_.PlayDefaultBeep(); }
  bool MidiAvailable() override { return audio_.MidiAvailable(); }
  bool StartMusic(std::shared_ptr<const MidiSong> song, uint64_t fromUs, uint64_t playId) override {
    return audio_.StartMusic(std::move(song), fromUs, playId);
  }
  void StopMusic() override { audio_.StopMusic(); }
  UINT JoystickCount() override { return joysticks_.Count(); }
  bool JoystickPosition(UINT id, JOYINFO* info) override { return joysticks_.Position(id, info); }
  void CaptureJoystick(HWND window, UINT id) override { joysticks_.Capture(window, id); }
  void RecordEvent(const char* kind, const std::string& details) override;
  void PauseAsked() override { comforts_.TogglePause(clock_.Milliseconds()); }
  int Finish(int exitCode) override;

 private:
  void HandleEvent(const SDL_Event& event);
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void HandleKey(const SDL_KeyboardEvent& key);
  void PadPressed(sdl::PadButton button);
  void ChangeSpeed(bool faster);
  void FollowComforts();
  bool HoldsGameInput(const SDL_Event& event) const;
  void UpdateTitle();
  void ShowNotes();
  std::optional<std::string> ShortNote(double now) const;
  void WatchGame();
  sdl::DialogLoopHost ModalHost();
  void ShowControlsHelp();
  bool HandleDialogEvent(const SDL_Event& event, sdl::PadButton* pad);
  void RequestClose();
  bool Ending();
  std::optional<double> SecondsLeft() const;
  void Shutdown();

  HostOptions options_;
  sdl::MonotonicClock clock_;
  sdl::MenuBar menu_{nullptr};
  sdl::Screen screen_;
  sdl::VideoMode video_;
  sdl::RunStats stats_;
  RunOutputs outputs_;  // stamped with the tick a replay of the recording shows
  std::unique_ptr<sdl::Beeper> beeper_ = sdl::MakeBeeper();
  sdl::AudioOut audio_;
  sdl::Joysticks joysticks_{PostToQueue};
  sdl::GameControllers pads_{Post};
  sdl::Screenshots shots_;
  sdl::TitleNote note_;  // shown after the caption for a few seconds
  sdl::OptionsMenu optionsMenu_;
  sdl::ComfortControls comforts_;    // the pause, the M key and the Options menu's choices
  std::string caption_;              // the window title the game gave
  std::string title_;                // the title the window shows
  DWORD lastReadMs_ = 0;             // the wall clock at the game's last read of its clock
  DWORD idleFromMs_ = 0;             // the wall clock when the frame loop last went idle
  std::set<SDL_Scancode> menuKeys_;  // pressed while a menu had the keyboard, not let go
  bool videoStarted_ = false;
  bool closePosted_ = false;  // a WM_CLOSE for the window is on its way
  bool ending_ = false;       // a signal or the end of --run-for asks the program to end
  int dialogDepth_ = 0;       // open dialogs pump their own events
  double openedAt_ = 0.0;
  std::thread::id gameThread_;

  // The notes over the picture and the Controls help.
  sdl::LastingNotes lasting_;  // shown until taken back (the end of a game)
  GameEndNote gameEnd_;
  bool firstStart_ = false;      // there was no settings file at start-up
  double firstNoteUntil_ = 0.0;  // the first start's hint shows until then
  bool helpAsked_ = false;       // F1 or Help > Controls... was chosen
};

bool SdlBackend::OpenWindow(const WindowSetup& setup) {
  // The screen saver follows the game's own switch (WM_ACTIVATE), not SDL's default.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (!videoStarted_ && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "zorvites: cannot start the display: %s\n", SDL_GetError());
    return false;
  }
  if (!videoStarted_ && InvisibleVideo()) {
    std::fprintf(stderr,
                 "zorvites: cannot start the display: no X11 or Wayland display could be "
                 "opened (DISPLAY is '%s'); run the game from a desktop session\n",
                 std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  videoStarted_ = true;
  const char* joystickError = nullptr;
  if (!joysticks_.Start(&joystickError)) {
    std::fprintf(stderr, "zorvites: no joysticks: %s\n", joystickError ? joystickError : "");
  }
  if (!pads_.Start(&joystickError)) {
    std::fprintf(stderr, "zorvites: no game controllers: %s\n", joystickError ? joystickError : "");
  }
  caption_ = setup.Title ? setup.Title : "";
  title_ = caption_;
  menu_ = sdl::MenuBar(setup.Menu);
  menu_.SetOptions(&optionsMenu_);
  menu_.AddHelpItem("&Controls...", "F1", sdl::kControlsHelpCommand);
  std::string error;
  video_.Load(options_);
  int forcedScale = options_.Scale > 0 ? ChooseScale(options_.Scale, setup) : 0;
  sdl::ScreenSetup mode = video_.Opening(setup, ChooseScale(0, setup), forcedScale);
  shots_.SetFit(mode.Fit, mode.IntegerScale, setup.ViewWidth, setup.ViewHeight);
  if (!screen_.Open(setup, mode, &menu_, &error)) {
    std::fprintf(stderr, "zorvites: %s\n", error.c_str());
    return false;
  }
  screen_.SetIcon(setup.Icon);
  sdl::ComfortControls::Parts parts;
  parts.Audio = &audio_;
  parts.View = &screen_;
  parts.Video = &video_;
  parts.Shots = &shots_;
  parts.Note = &note_;
  parts.ViewWidth = setup.ViewWidth;
  parts.ViewHeight = setup.ViewHeight;
  // Since then no tick has run and none was due: the game's clock stands from there.
  parts.FreezeFrom = [this] {
    return int32_t(idleFromMs_ - lastReadMs_) > 0 ? idleFromMs_ : lastReadMs_;
  };
  parts.Record = [this](const char* kind, const std::string& details) {
    RecordEvent(kind, details);
  };
  comforts_.Start(std::move(parts));
#ifdef __EMSCRIPTEN__
  // A page takes about half a second to make its audio context: it is made
  // before the game runs rather than at the first shot, which would stall the
  // ticks mid-game. It sounds once the player first presses a key or clicks.
  audio_.OpenDevice();
#endif
  closePosted_ = false;
  openedAt_ = clock_.Seconds();
  if (firstStart_) firstNoteUntil_ = openedAt_ + kFirstStartSeconds;
  return true;
}

void SdlBackend::PumpInput() {
  if (!screen_.IsOpen() || dialogDepth_ > 0) return;
  // The window appears once the program's loop is running, at the latest.
  screen_.Show();
  // While the screen is being drawn, the events wait for the next call.
  if (auto hold = screen_.TryLockUi()) {
    bool any = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      screen_.ProcessUiEvent(event);
      HandleEvent(event);
      any = true;
    }
    for (UINT id : screen_.TakeChosenCommands()) {
      if (id == sdl::kControlsHelpCommand) {
        helpAsked_ = true;
      } else {
        Post(WM_COMMAND, id, 0);
      }
    }
    FollowComforts();
    video_.Settle(screen_, clock_.Seconds(), false);
    WatchGame();
    ShowNotes();
    if (any) screen_.Nudge();
  }
  if (helpAsked_) ShowControlsHelp();
  if (Ending()) RequestClose();
}

// Under the UI lock: the Options menu's choices applied, the game's clock
// standing still while a drop-down is open, and the menu showing what holds.
void SdlBackend::FollowComforts() {
  for (const sdl::OptionChoice& choice : optionsMenu_.TakeChoices()) {
    comforts_.Apply(choice, clock_.Seconds());
  }
  comforts_.FollowMenu(menu_.IsOpen(), clock_.Milliseconds());
  optionsMenu_.SetView(comforts_.View());
}

// While the player's pause holds, a joystick's input waits with the game (the
// pads' goes to the pads, which steer nothing meanwhile).
bool SdlBackend::HoldsGameInput(const SDL_Event& event) const {
  if (!comforts_.PlayerPaused()) return false;
  switch (event.type) {
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
    case SDL_JOYAXISMOTION:
    case SDL_JOYHATMOTION:
      return true;
    default:
      return false;
  }
}

void SdlBackend::HandleEvent(const SDL_Event& event) {
  if (HoldsGameInput(event)) return;
  // While a menu is open the pad goes through it (ImGui reads the pad), and
  // while the game is paused it waits with it: the pad steers nothing then,
  // but its Start and Back still count.
  sdl::PadButton pressed = sdl::PadButton::None;
  if (pads_.HandleEvent(event, !menu_.IsOpen() && !comforts_.PlayerPaused(), &pressed)) {
    PadPressed(pressed);
    return;
  }
  if (joysticks_.HandleEvent(event)) return;
  if (IsCloseRequest(event)) {
    RequestClose();
  } else if (event.type == SDL_WINDOWEVENT) {
    HandleWindowEvent(event.window);
  } else if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
    HandleKey(event.key);
  }
}

void SdlBackend::HandleWindowEvent(const SDL_WindowEvent& event) {
  video_.WindowEvent(event, clock_.Seconds());
  switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
      Post(WM_PAINT, 0, 0);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      int width = 0, height = 0;
      screen_.ViewSize(&width, &height);
      Post(WM_SIZE, 0, LPARAM((height & 0xFFFF) << 16 | (width & 0xFFFF)));
      Post(WM_PAINT, 0, 0);
      break;
    }
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      Post(WM_ACTIVATE, WA_ACTIVE, 0);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      Post(WM_ACTIVATE, WA_INACTIVE, 0);
      comforts_.Inactive(clock_.Milliseconds());
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      comforts_.Inactive(clock_.Milliseconds());
      break;
    default:
      break;
  }
}

void SdlBackend::HandleKey(const SDL_KeyboardEvent& key) {
  if (video_.TakeKey(screen_, key, clock_.Seconds())) return;
  bool down = key.type == SDL_KEYDOWN;
  bool alt = (key.keysym.mod & KMOD_ALT) != 0;
  UINT vk = sdl::VirtualKeyFromKeycode(key.keysym.sym);
  if (vk == VK_F12) {  // the host's screenshot key; the game never sees it
    if (down && !key.repeat) shots_.Request();
    return;
  }
  if (vk == VK_F5 || vk == VK_F6) {  // the host's speed keys, slower and faster
    if (down && !key.repeat) ChangeSpeed(vk == VK_F6);
    return;
  }
  if (vk == VK_F1) {  // the host's Controls help
    if (down && !key.repeat && !menu_.IsOpen()) helpAsked_ = true;
    return;
  }
  bool letter = (vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9');
  if (down && letter && !key.repeat && menu_.TakeKey(char(vk), alt)) return;
  // Alt combinations are the system's keys, and an open menu has the keyboard:
  // a key pressed in a menu never reaches the game, its release neither.
  if (vk == 0 || vk == VK_MENU || alt || menu_.IsOpen()) {
    if (down && vk != 0) menuKeys_.insert(key.keysym.scancode);
    return;
  }
  if (!down && menuKeys_.erase(key.keysym.scancode) > 0) return;
  if (comforts_.TakeKey(vk, down, key.repeat != 0, clock_.Seconds(), clock_.Milliseconds())) return;
  // While paused the keys wait with the game; a cannon that moved moves on after.
  if (comforts_.PlayerPaused()) return;
  Post(down ? WM_KEYDOWN : WM_KEYUP, vk,
       sdl::KeyMessageParam(key.keysym.scancode, key.repeat != 0, !down));
}

// Start picks the menu command the game gives for its mode, on the menu's
// own way to the window; Back opens the first menu. Neither while a menu is open.
void SdlBackend::PadPressed(sdl::PadButton button) {
  if (menu_.IsOpen()) return;
  if (button == sdl::PadButton::Start) {
    GAME_VIEW view = GameView();
    if (UINT command = view ? view().StartCommand : 0) Post(WM_COMMAND, command, 0);
  } else if (button == sdl::PadButton::Back) {
    menu_.OpenFirst();
  }
}

// One step along the speed ladder; the new speed is kept in the settings file
// and the title says what it is (also when the ladder ends there).
void SdlBackend::ChangeSpeed(bool faster) {
  int speed = GameSpeed();
  std::optional<int> next = faster ? FasterSpeed(speed) : SlowerSpeed(speed);
  if (next) {
    speed = *next;
    SetGameSpeed(speed);
    SaveSpeedSetting(speed);
  }
  note_.Show(SpeedNote(speed), clock_.Seconds());
  UpdateTitle();
}

// On the game's thread under the UI lock: the caption, and after it the note
// being shown, if any (a finished screenshot's note is taken here).
void SdlBackend::UpdateTitle() {
  double now = clock_.Seconds();
  if (std::optional<std::string> shot = shots_.TakeNote(); shot && !shot->empty()) {
    note_.Show(std::move(*shot), now);
  }
  std::string title = note_.Title(caption_, now);
  if (title == title_ || !screen_.Window()) return;
  SDL_SetWindowTitle(screen_.Window(), title.c_str());
  title_ = title;
}

// Under the UI lock: the notes over the picture and the title, as the wall
// clock has them now.
void SdlBackend::ShowNotes() {
  UpdateTitle();
  double now = clock_.Seconds();
  lasting_.Hold(sdl::LastingNote::Paused, comforts_.PausedNote());
  screen_.SetNotes(sdl::OverlayNotes{lasting_.Current(), ShortNote(now)});
}

// The newest short note; else, on a first start, the hint where the controls are.
std::optional<std::string> SdlBackend::ShortNote(double now) const {
  if (std::optional<std::string> note = note_.Current(now)) return note;
  if (now < firstNoteUntil_) return std::string(kFirstStartNote);
  return std::nullopt;
}

// Once a frame: the game's state, read only, for the note at a game's end.
void SdlBackend::WatchGame() {
  GAME_VIEW view = GameView();
  if (!view) return;
  gameEnd_.See(view());
  lasting_.Hold(sdl::LastingNote::GameEnd, gameEnd_.Note());
}

// What a modal loop over the game (a dialog, the Controls help) asks of the host.
sdl::DialogLoopHost SdlBackend::ModalHost() {
  sdl::DialogLoopHost host;
  host.View = &screen_;
  host.Clock = &clock_;
  host.OtherEvent = [this](const SDL_Event& event, sdl::PadButton* pad) {
    return HandleDialogEvent(event, pad);
  };
  host.HostKey = [this](const SDL_KeyboardEvent& key) {
    return video_.TakeKey(screen_, key, clock_.Seconds());
  };
  host.Ending = [this] { return Ending(); };
  host.EachPass = [this] { ShowNotes(); };
  return host;
}

// The Controls help, as a modal loop: no tick runs until it is closed.
void SdlBackend::ShowControlsHelp() {
  helpAsked_ = false;
  if (!screen_.IsOpen()) return;
  ++dialogDepth_;
  bool closeMain = sdl::RunControlsHelp(ModalHost());
  --dialogDepth_;
  if (closeMain) RequestClose();
}

void SdlBackend::RequestClose() {
  if (closePosted_) return;
  closePosted_ = true;
  Post(WM_CLOSE, 0, 0);
}

// True from the moment a signal or the end of the time --run-for gave asks
// the program to end: boxes and dialogs then end by themselves.
bool SdlBackend::Ending() {
  if (!ending_) {
    std::optional<double> left = SecondsLeft();
    ending_ = QuitSignalled() || (left && *left <= 0);
  }
  return ending_;
}

// The time --run-for leaves, counted from the window's opening (from the
// program's start until then); none without --run-for.
std::optional<double> SdlBackend::SecondsLeft() const {
  if (options_.RunSeconds <= 0) return std::nullopt;
  return openedAt_ + options_.RunSeconds - clock_.Seconds();
}

void SdlBackend::IdleUntil(DWORD dueMs) {
  stats_.IdleBegins(clock_.Seconds());
  idleFromMs_ = clock_.Milliseconds();
  if (comforts_.Frozen()) {
    // No tick is due while the game's clock stands still: a short sleep, and
    // the loop looks at the input again.
    clock_.SleepUntil(clock_.Milliseconds() + kFrozenIdleMs);
  } else {
    clock_.SleepUntil(comforts_.WallMs(dueMs));
  }
  stats_.IdleEnds(clock_.Seconds());
}

void SdlBackend::Present(const SURFACE_VIEW& src, const RECT& srcRect, const RECT& destRect) {
  stats_.Presented(clock_.Seconds());
  screen_.Keep(src, srcRect, destRect);
  if (shots_.Due()) {
    int width = 0, height = 0;
    screen_.ViewSize(&width, &height);
    shots_.Presented(src, srcRect, destRect, width, height);
  }
}

void SdlBackend::ShowMessageBox(const char* text, const char* caption, UINT type) {
  beeper_->Beep(type, audio_);
  const char* title = caption ? caption : "";
  const char* message = text ? text : "";
  // The box is drawn by a forked child: no thread of ours may be inside Xlib then.
  sdl::Screen::UiLock hold;
  if (screen_.IsOpen()) hold = screen_.LockUi();
  // Once the program is ending no box is shown, and one that is open ends;
  // its text still goes to stderr.
  std::unique_ptr<BoxProcessGuard> guard = GuardBoxProcess(SecondsLeft());
  SDL_Window* window = screen_.Window();
  bool hadKeyboard = window && SDL_GetKeyboardFocus() == window;
  bool shown = !Ending() && sdl::ShowMessageBoxNow(MessageBoxFlags(type), title, message, window);
  if (!shown) std::fprintf(stderr, "%s: %s\n", title, message);
  // The box took the keyboard; as the owner of a closed box, the window takes
  // it back, rather than leave it to wherever the desktop lets it fall.
  if (shown && hadKeyboard) SDL_SetWindowInputFocus(window);
}

void SdlBackend::SetScreenSaver(bool enabled) {
  // Touches no drawing state, so it does not wait for the UI lock.
  if (enabled) {
    SDL_EnableScreenSaver();
  } else {
    SDL_DisableScreenSaver();
  }
}

// An event that an open dialog leaves to the main window. True when it asks
// the window to close; a pad's button pressed goes back in *pad for the dialog.
bool SdlBackend::HandleDialogEvent(const SDL_Event& event, sdl::PadButton* pad) {
  if (pads_.HandleEvent(event, false, pad)) return false;  // the dialog has the pad
  if (joysticks_.HandleEvent(event)) return false;         // its messages reach the window behind
  if (IsCloseRequest(event)) return true;
  if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window);
  return false;
}

void SdlBackend::RunDialog(DialogRun& dialog) {
  if (!screen_.IsOpen()) {
    dialog.Close();
    return;
  }
  ++dialogDepth_;
  gameEnd_.Dismiss();  // a dialog takes the end of a game's note away
  lasting_.Hold(sdl::LastingNote::GameEnd, std::nullopt);
  bool closeMain = sdl::RunDialogLoop(dialog, ModalHost());
  --dialogDepth_;
  if (closeMain) RequestClose();
}

void SdlBackend::RecordEvent(const char* kind, const std::string& details) {
  outputs_.Event(RecordedTick(), kind, details);
}

int SdlBackend::Finish(int exitCode) {
  // The game's state as it ends, as a replay of its recording must end too.
  if (!outputs_.Finish(RecordedTick(), nullptr)) exitCode = 1;
  if (!options_.StatsOut.empty()) {
    sdl::RunStats::ScreenFigures figures{screen_.FramesShown(), screen_.DrawSeconds(),
                                         screen_.RendererName()};
    if (!stats_.Write(options_.StatsOut, clock_.Seconds(), figures, audio_.Timing())) exitCode = 1;
  }
  Shutdown();
  return exitCode;
}

// Ends the window, sound, input and SDL itself. On the game's thread only: a
// shut-down reached on another thread (exit() called there) does nothing, as
// the game's thread may still be using all of it.
void SdlBackend::Shutdown() {
  if (std::this_thread::get_id() != gameThread_) return;
  screen_.Close();
  beeper_->Close();
  audio_.Close();
  pads_.Stop();
  joysticks_.Stop();
  shots_.Wait();
  if (videoStarted_) SDL_Quit();
  videoStarted_ = false;
}

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend(const HostOptions& options) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  CatchQuitSignals();
  auto backend = std::make_unique<SdlBackend>(options);
  if (!backend->OpenOutputs()) return nullptr;
  return backend;
}

}  // namespace host
