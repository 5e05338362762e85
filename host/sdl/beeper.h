// The message beep: a short tone on an audio device that is opened the first
// time it is needed. Without a usable audio device it stays silent.
#pragma once

#include <cstdint>

namespace host::sdl {

class AudioOut;

class Beeper {
 public:
  Beeper() = default;
  ~Beeper();
  Beeper(const Beeper&) = delete;
  Beeper& operator=(const Beeper&) = delete;

  // Queues an 80 ms tone: lower for errors (MB_ICONHAND), higher for the rest.
  // Where only one audio device can be open (the browser), the beep is the
  // mixer's default sound on `mixer`'s device instead.
  void Beep(unsigned type, AudioOut& mixer);
  // Closes the audio device (before SDL shuts down).
  void Close();

 private:
  bool Open();

  uint32_t device_ = 0;
  int rate_ = 0;
  bool tried_ = false;
};

}  // namespace host::sdl
