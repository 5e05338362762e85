// The message-box service's side of a failure told before: a service that
// returns such a failure marks it, and the beep and box its caller shows for it
// next are left out. Internal to host/.
#pragma once

namespace host {

// The failure the caller is about to report was told to the player earlier in
// this run: its next beep and next message box are left out.
void QuietNextReport();

// Forgets a quiet report still pending (the failure it was meant for was not
// reported after all).
void EndQuietReport();

}  // namespace host
