// The message-box service's side of the host: the end of a settings stretch,
// whose failed save it tells, and a failure told before: a service that
// returns such a failure marks it, and the beep and box its caller shows for it
// next are left out.
#pragma once

namespace host {

// Ends the settings stretch (SaveProfileStretch, host/settings/profile_session.h)
// and then tells a failed save in a message box. Called whenever the game's
// thread is about to wait or to hand control away: the message pump, a message
// box, a dialog's loop, the program's end, and the host's own long work
// (opening the window, loading the sound font). The game's thread only.
void EndProfileStretch();

// The failure the caller is about to report was told to the player earlier in
// this run: its next beep and next message box are left out.
void QuietNextReport();

// Forgets a quiet report still pending (the failure it was meant for was not
// reported after all).
void EndQuietReport();

}  // namespace host
