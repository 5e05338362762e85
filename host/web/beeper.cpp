// The browser's message beep: the page has room for one audio device, which the
// mixer holds, so the beep is the mixer's default sound on its effect channel.
#include "host/sdl/beeper.h"

#include "host/sdl/audio_out.h"

namespace host::sdl {

Beeper::~Beeper() = default;

void Beeper::Close() {}

void Beeper::Beep(unsigned /*type*/, AudioOut& mixer) { mixer.PlayDefaultBeep(); }

}  // namespace host::sdl
