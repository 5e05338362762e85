// The browser's message beep: the page has room for one audio device, which the
// mixer holds, so the beep is the mixer's default sound on its effect channel.
#include "host/sdl/beeper.h"

#include "host/sdl/audio_out.h"

namespace host::sdl {

namespace {

class MixerBeeper final : public Beeper {
 public:
  void Beep(unsigned /*type*/, AudioOut& mixer) override { mixer.PlayDefaultBeep(); }
  void Close() override {}
};

}  // namespace

std::unique_ptr<Beeper> MakeBeeper() { return std::make_unique<MixerBeeper>(); }

}  // namespace host::sdl
