// How loud the music and the effects are mixed, and the size of the mixer's
// blocks. The music and the effects are each scaled as a whole, so the tunes
// keep their own balance and the effects theirs.
#pragma once

namespace host::sdl {

// The loudest tune peaks at 0.48 of full scale at this gain and the loudest
// effect at 0.46 at the volume below, 0.94 together. Both are 0.56 of the
// levels the game was balanced at (FluidSynth's gain 0.25, the channel at its
// full 128), so music and effects keep that balance.
// FluidSynth's master gain for the music.
constexpr double kMusicGain = 0.14;
// The effect channel's volume, of the mixer's 128.
constexpr int kEffectVolume = 72;
// Frames the mixer makes at a time, at 44100 frames a second: 5.8 ms. A key is
// heard 16.6 ms after it is pressed at the worst (the next tick, the next
// block, and the block the device plays before it). The mixer's thread asks for
// real-time priority so that blocks this short stay on time on a busy machine.
constexpr int kBlockFrames = 256;

}  // namespace host::sdl
