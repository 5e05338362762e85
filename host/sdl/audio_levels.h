// How loud the music and the effects are mixed, each as a whole so that the
// tunes keep their own balance, and the size of the mixer's blocks.
#pragma once

namespace host::sdl {

// FluidSynth's master gain for the music.
constexpr double MusicGain = 0.25;
// The effect channel's volume, of the mixer's 128.
constexpr int EffectVolume = 128;
// Frames the mixer makes at a time, at 44100 frames a second.
constexpr int BlockFrames = 1024;

}  // namespace host::sdl
