// The message beep: a short tone on an audio device that is opened the first
// time it is needed, silent without a usable device (host/sdl/beeper.cpp); in
// the page, the mixer's default sound (host/sdl/web/beeper.cpp). Internal to host/sdl/.
#pragma once

#include <memory>

namespace host::sdl {

class AudioOut;

class Beeper {
 public:
  virtual ~Beeper() = default;

  // Queues an 80 ms tone: lower for errors (MB_ICONHAND), higher for the rest.
  // Where only one audio device can be open (the browser), the beep is the
  // mixer's default sound on `mixer`'s device instead.
  virtual void Beep(unsigned type, AudioOut& mixer) = 0;
  // Closes the audio device (before SDL shuts down).
  virtual void Close() = 0;
};

// The beep of this platform; it opens nothing until its first beep.
std::unique_ptr<Beeper> MakeBeeper();

}  // namespace host::sdl
