// The music's synthesizer in the page: FluidSynth built for the browser (the
// js-synthesizer package's libfluidsynth, under the LGPL, in a file of its own)
// driven through js-synthesizer, and the General MIDI sound font. The page
// loads them before the program starts; the program then makes its one
// synthesizer through host/web/page_library.js, sends it the tunes' MIDI
// messages and has it write the samples of its audio output, all on this thread.
'use strict';

self.zorvitesMusic = (() => {
  const kFluidSynthFile = 'libfluidsynth-2.4.6.js';
  const kWrapperFile = 'js-synthesizer.min.js';
  let fluid = null;  // the FluidSynth module, once it runs
  const synths = new Map();  // number -> {synth, raw, buffer, bufferFrames}
  let nextId = 1;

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

  return {
    // Loads the synthesizer and fetches the sound font at `fontUrl`, at once;
    // resolves to the font's bytes, or rejects saying what failed.
    async load(fontUrl) {
      const [font] = await Promise.all([fetchFile(fontUrl, 'bytes'), loadSynthesizer()]);
      return new Uint8Array(font);
    },

    ready() {
      return fluid !== null;
    },

    // A synthesizer at `rate` with `gain` and the font `bytes`: its number, or
    // -1 when FluidSynth does not take the font.
    open(bytes, rate, gain) {
      const synth = new JSSynth.Synthesizer();
      synth.init(rate, {initialGain: gain});
      const raw = synth.getRawSynthesizer();
      // The font loads at once; the promise only repeats what sfcount tells.
      synth.loadSFont(bytes).catch(() => {});
      if (fluid._fluid_synth_sfcount(raw) < 1) {
        synth.close();
        return -1;
      }
      const id = nextId++;
      synths.set(id, {synth, raw, buffer: 0, bufferFrames: 0});
      return id;
    },

    close(id) {
      const entry = synths.get(id);
      if (!entry) return;
      if (entry.buffer) fluid._free(entry.buffer);
      entry.synth.close();
      synths.delete(id);
    },

    send(id, status, data1, data2, sysex) {
      const synth = synths.get(id).synth;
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

    reset(id) {
      synths.get(id).synth.midiSystemReset();
    },

    soundsOff(id) {
      synths.get(id).synth.midiAllSoundsOff();
    },

    // Writes `frames` interleaved stereo 16-bit frames into `heap16` from
    // `at`, as FluidSynth writes them on the desktop.
    write(id, heap16, at, frames) {
      const entry = synths.get(id);
      if (entry.bufferFrames < frames) {
        if (entry.buffer) fluid._free(entry.buffer);
        entry.buffer = fluid._malloc(frames * 4);
        entry.bufferFrames = frames;
      }
      fluid._fluid_synth_write_s16(entry.raw, frames, entry.buffer, 0, 2, entry.buffer, 1, 2);
      heap16.set(fluid.HEAP16.subarray(entry.buffer >> 1, (entry.buffer >> 1) + frames * 2), at);
    },
  };
})();
