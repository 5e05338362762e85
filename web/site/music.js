// The music's synthesizer in the page: FluidSynth built for the browser (the
// js-synthesizer package's libfluidsynth, under the LGPL, in a file of its own)
// driven through js-synthesizer, and the General MIDI sound font. The page
// loads them and makes the one synthesizer before the program starts; the
// program's audio output (host/web/page_library.js) sends it the tunes' MIDI
// messages and has it write the samples, all on this thread.
'use strict';

self.zorvitesMusic = (() => {
  const kFluidSynthFile = 'libfluidsynth-2.4.6.js';
  const kWrapperFile = 'js-synthesizer.min.js';
  let fluid = null;  // the FluidSynth module, once it runs
  let font = null;  // the sound font's bytes, kept to make the synthesizer again
  let synth = null;
  let raw = 0;  // FluidSynth's own synthesizer under `synth`
  let rate = 0;
  let buffer = 0;  // FluidSynth's memory for one block of samples
  let bufferFrames = 0;

  function loadScript(src) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = src;
      script.onload = resolve;
      script.onerror = () => reject(new Error(src + ' could not be loaded'));
      document.head.appendChild(script);
    });
  }

  async function fetchFile(name, kind) {
    const response = await fetch(name);
    if (!response.ok) throw new Error(name + ': ' + response.status + ' ' + response.statusText);
    return kind === 'text' ? response.text() : response.arrayBuffer();
  }

  // FluidSynth's file declares a global `Module`, as the program's does: it is
  // run in a scope of its own and handed to js-synthesizer from there.
  async function loadSynthesizer() {
    const text = await fetchFile(kFluidSynthFile, 'text');
    // Its file system's missing parts say so at each font loaded: not the page's errors.
    const printErr = (line) => {
      if (!/is a stub/.test(line)) console.error(line);
    };
    const module = new Function('Module', text + '\n;return Module;')({printErr});
    await loadScript(kWrapperFile);
    JSSynth.Synthesizer.initializeWithFluidSynthModule(module);
    await JSSynth.Synthesizer.waitForWasmInitialized();
    // Its warnings and notes stay off the console, as on the desktop; its errors do not.
    JSSynth.disableLogging(JSSynth.LogLevel.Warning);
    fluid = module;
  }

  // (Re)makes the synthesizer at `sampleRate` with the font; throws when
  // FluidSynth does not take the font.
  function make(sampleRate) {
    if (synth) synth.close();
    synth = new JSSynth.Synthesizer();
    synth.init(sampleRate);
    raw = synth.getRawSynthesizer();
    // The font loads at once; the promise only repeats what sfcount tells.
    synth.loadSFont(font).catch(() => {});
    if (fluid._fluid_synth_sfcount(raw) < 1) {
      synth.close();
      synth = null;
      throw new Error('FluidSynth does not take the sound font');
    }
    rate = sampleRate;
  }

  return {
    // Loads the synthesizer, fetches the sound font at `fontUrl` and makes the
    // synthesizer at `sampleRate` with it, before the program starts, so that
    // the program's thread never waits for any of it; resolves to the font's
    // bytes (for the program's files), or rejects saying what failed.
    async load(fontUrl, sampleRate) {
      const [bytes] = await Promise.all([fetchFile(fontUrl, 'bytes'), loadSynthesizer()]);
      font = new Uint8Array(bytes);
      make(sampleRate);
      return font;
    },

    // The rest is called by the program's audio output, on this thread.

    // Every channel back to its power-on state, at the output's `sampleRate`
    // and `gain` (the synthesizer is made again should the rate differ).
    reset(sampleRate, gain) {
      if (sampleRate !== rate) make(sampleRate);
      synth.setGain(gain);
      synth.midiSystemReset();
    },

    send(status, data1, data2, sysex) {
      const channel = status & 0x0F;
      switch (status & 0xF0) {
        case 0x80: synth.midiNoteOff(channel, data1); break;
        case 0x90: synth.midiNoteOn(channel, data1, data2); break;  // velocity 0: a note-off
        case 0xA0: synth.midiKeyPressure(channel, data1, data2); break;
        case 0xB0: synth.midiControl(channel, data1, data2); break;
        case 0xC0: synth.midiProgramChange(channel, data1); break;
        case 0xD0: synth.midiChannelPressure(channel, data1); break;
        case 0xE0: synth.midiPitchBend(channel, data1 | (data2 << 7)); break;
        case 0xF0: if (sysex && sysex.length) synth.midiSysEx(sysex); break;
      }
    },

    soundsOff() {
      synth.midiAllSoundsOff();
    },

    // Writes `frames` interleaved stereo 16-bit frames into `heap16` from
    // `at`, as FluidSynth writes them on the desktop.
    write(heap16, at, frames) {
      if (bufferFrames < frames) {
        if (buffer) fluid._free(buffer);
        buffer = fluid._malloc(frames * 4);
        bufferFrames = frames;
      }
      fluid._fluid_synth_write_s16(raw, frames, buffer, 0, 2, buffer, 1, 2);
      heap16.set(fluid.HEAP16.subarray(buffer >> 1, (buffer >> 1) + frames * 2), at);
    },
  };
})();
