// How loud the music and the effects are mixed, and the size of the mixer's
// blocks. The music and the effects are each scaled as a whole, so the tunes
// keep their own balance and the effects theirs.
#pragma once

namespace host::sdl {

// The loudest tune peaks at 0.48 of full scale at this gain and the loudest
// effect at 0.46 at the volume below: together they stay under full scale, and
// the music and the effects keep the balance between them they had at full
// level (FluidSynth's gain 0.25, the channel at 128).
// FluidSynth's master gain for the music.
constexpr double MusicGain = 0.14;
// The effect channel's volume, of the mixer's 128.
constexpr int EffectVolume = 72;
// Frames the mixer makes at a time, at 44100 frames a second.
constexpr int BlockFrames = 1024;

}  // namespace host::sdl
