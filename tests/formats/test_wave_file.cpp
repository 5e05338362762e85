// The WAV reader on files built byte by byte: the forms of plain sound it
// takes, and for damaged, compressed or absurd files the reason it gives,
// never reading past the bytes it is handed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixtures/wave_writer.h"
#include "formats/wave_file.h"

namespace {

using host::WaveEncoding;
using host::WaveSound;
using wave_writer::Bytes;
using wave_writer::Chunk;
using wave_writer::Format;
using wave_writer::PlainFormat;
using wave_writer::Riff;
using wave_writer::Silence;
using wave_writer::Wav;

// Parses a copy of `bytes` in a block of exactly their size, so that the
// sanitizers see a read past the end.
bool Parse(const Bytes& bytes, WaveSound* sound, std::string* why) {
  std::unique_ptr<uint8_t[]> exact(new uint8_t[bytes.size() + 1]);
  std::copy(bytes.begin(), bytes.end(), exact.get());
  return host::ParseWave(bytes.empty() ? nullptr : exact.get(), bytes.size(), sound, why);
}

Bytes FmtThenData(const Bytes& fmt, const Bytes& data) {
  return Riff({Chunk("fmt ", fmt), Chunk("data", data)});
}

struct Accepted {
  const char* Name;
  Bytes File;
  WaveEncoding Encoding;
  int Channels;
  uint32_t Rate;
  size_t DataOffset;
  size_t Frames;
};

TEST(WaveFile, PlainPcmAndFloatSoundsAreAcceptedAndLocated) {
  Format stereo24{1, 2, 48000, 24};
  Format extensibleFloat{3, 2, 44100, 32};
  const Accepted cases[] = {
      {"16-bit mono", Wav(Format{1, 1, 22050, 16}, 100), WaveEncoding::Signed16, 1, 22050, 44, 100},
      {"8-bit stereo", Wav(Format{1, 2, 11025, 8}, 7), WaveEncoding::Unsigned8, 2, 11025, 44, 7},
      {"8-bit mono, odd data, padded", Wav(Format{1, 1, 8000, 8}, 3), WaveEncoding::Unsigned8, 1,
       8000, 44, 3},
      {"24-bit stereo", Wav(stereo24, 5), WaveEncoding::Signed24, 2, 48000, 44, 5},
      {"32-bit PCM", Wav(Format{1, 1, 96000, 32}, 9), WaveEncoding::Signed32, 1, 96000, 44, 9},
      {"32-bit float", Wav(Format{3, 1, 44100, 32}, 4), WaveEncoding::Float32, 1, 44100, 44, 4},
      {"64-bit float", Wav(Format{3, 2, 44100, 64}, 4), WaveEncoding::Float64, 2, 44100, 44, 4},
      {"extensible PCM",
       FmtThenData(wave_writer::ExtensibleFormat(Format{1, 2, 22050, 16}),
                   Silence(Format{1, 2, 22050, 16}, 6)),
       WaveEncoding::Signed16, 2, 22050, 68, 6},
      {"extensible float",
       FmtThenData(wave_writer::ExtensibleFormat(extensibleFloat), Silence(extensibleFloat, 2)),
       WaveEncoding::Float32, 2, 44100, 68, 2},
      {"lowest rate", Wav(Format{1, 1, 1000, 8}, 1), WaveEncoding::Unsigned8, 1, 1000, 44, 1},
      {"highest rate", Wav(Format{1, 1, 384000, 16}, 1), WaveEncoding::Signed16, 1, 384000, 44, 1},
      {"exactly 30 seconds", Wav(Format{1, 1, 1000, 8}, 30000), WaveEncoding::Unsigned8, 1, 1000,
       44, 30000},
      {"odd chunk before fmt, data before fmt",
       Riff({Chunk("LIST", {1, 2, 3}), Chunk("data", Silence(Format{}, 2)),
             Chunk("fmt ", PlainFormat(Format{}))}),
       WaveEncoding::Signed16, 1, 22050, 12 + 12 + 8, 2},
      {"a format chunk with an empty extension",
       FmtThenData(
           [] {
             Bytes fmt = PlainFormat(Format{});
             fmt.insert(fmt.end(), {0, 0});
             return fmt;
           }(),
           Silence(Format{}, 3)),
       WaveEncoding::Signed16, 1, 22050, 46, 3},
      {"data cut short: the whole frames there are",
       [] {
         Bytes file = Riff({Chunk("fmt ", PlainFormat(Format{})), Chunk("data", Bytes(21, 0))});
         file.pop_back();                                        // the pad byte
         std::fill(file.begin() + 40, file.begin() + 44, 0xFF);  // and its length claims 4 GB
         return file;
       }(),
       WaveEncoding::Signed16, 1, 22050, 44, 10},
      {"seven hours at 4 kHz claimed, a second there",
       Riff({Chunk("fmt ", PlainFormat(Format{1, 1, 4000, 8})),
             Chunk("data", Bytes(4000, 0x80), 4000ull * 25200)}),
       WaveEncoding::Unsigned8, 1, 4000, 44, 4000},
      {"RIFF length 0, as a streaming writer leaves it",
       [] {
         Bytes file = Wav(Format{}, 4);
         std::fill(file.begin() + 4, file.begin() + 8, 0);
         return file;
       }(),
       WaveEncoding::Signed16, 1, 22050, 44, 4},
  };
  for (const Accepted& c : cases) {
    SCOPED_TRACE(c.Name);
    WaveSound sound;
    std::string why;
    ASSERT_TRUE(Parse(c.File, &sound, &why)) << why;
    EXPECT_EQ(sound.Encoding, c.Encoding);
    EXPECT_EQ(sound.Channels, c.Channels);
    EXPECT_EQ(sound.Rate, c.Rate);
    EXPECT_EQ(sound.DataOffset, c.DataOffset);
    EXPECT_EQ(sound.Frames, c.Frames);
    EXPECT_LE(sound.DataOffset + sound.Frames * sound.FrameBytes(), c.File.size());
  }
}

struct Refused {
  const char* Name;
  Bytes File;
  const char* Why;
};

Bytes WithFormat(const Format& f) { return Wav(f, 4); }

TEST(WaveFile, DamagedCompressedAndAbsurdFilesAreRefusedWithTheirReason) {
  Bytes cutFormat = Riff({Chunk("fmt ", PlainFormat(Format{}))});
  cutFormat.resize(cutFormat.size() - 6);
  Bytes strangeGuid = wave_writer::ExtensibleFormat(Format{});
  strangeGuid.back() ^= 1;
  Bytes shortExtension = wave_writer::ExtensibleFormat(Format{});
  shortExtension[16] = 20;
  const Refused cases[] = {
      {"nothing", {}, "it is not a WAV file"},
      {"a header cut short", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A'}, "it is not a WAV file"},
      {"Ogg", {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}, "it is not a WAV file"},
      {"RIFF but not WAVE", Chunk("RIFF", {'A', 'V', 'I', ' '}), "it is not a WAV file"},
      {"big-endian RIFX", Chunk("RIFX", {'W', 'A', 'V', 'E'}), "it is not a WAV file"},
      {"no chunks", Riff({}), "it has no format chunk"},
      {"no fmt", Riff({Chunk("data", Bytes(8, 0))}), "it has no format chunk"},
      {"no data", Riff({Chunk("fmt ", PlainFormat(Format{}))}), "it has no sound data"},
      {"a chunk claiming past the end hides what follows",
       Riff({Chunk("LIST", {1, 2}, 0xFFFFFFF0u), Chunk("fmt ", PlainFormat(Format{})),
             Chunk("data", Bytes(8, 0))}),
       "it has no format chunk"},
      {"fmt cut short", cutFormat, "its format chunk is cut short"},
      {"fmt of 14 bytes", FmtThenData(Bytes(14, 1), Bytes(8, 0)), "its format chunk is damaged"},
      {"block size wrong", WithFormat(Format{1, 2, 22050, 16, 2}), "its format chunk is damaged"},
      {"extension too short", FmtThenData(shortExtension, Bytes(8, 0)),
       "its format chunk is damaged"},
      {"extensible, own sub-format", FmtThenData(strangeGuid, Bytes(8, 0)),
       "its samples are in a format of their own"},
      {"MS ADPCM", WithFormat(Format{2, 1, 22050, 4, 256}),
       "its samples are compressed (format 2)"},
      {"MP3", WithFormat(Format{0x55, 2, 44100, 0, 1}), "its samples are compressed (format 85)"},
      {"format 0", WithFormat(Format{0, 1, 22050, 16}), "its samples are compressed (format 0)"},
      {"extensible ADPCM",
       FmtThenData(wave_writer::ExtensibleFormat(Format{2, 1, 22050, 16}), Bytes(8, 0)),
       "its samples are compressed (format 2)"},
      {"12-bit", WithFormat(Format{1, 1, 22050, 12}),
       "its samples are 12-bit, which is not played"},
      {"16-bit float", WithFormat(Format{3, 1, 22050, 16}),
       "its samples are 16-bit, which is not played"},
      {"no channels", WithFormat(Format{1, 0, 22050, 16, 2}),
       "it has 0 channels, where a sound effect has one or two"},
      {"six channels", WithFormat(Format{1, 6, 22050, 16}),
       "it has 6 channels, where a sound effect has one or two"},
      {"0 Hz", WithFormat(Format{1, 1, 0, 16}),
       "its sample rate, 0 Hz, is outside 1000 to 384000 Hz"},
      {"1 Hz", WithFormat(Format{1, 1, 1, 8}),
       "its sample rate, 1 Hz, is outside 1000 to 384000 Hz"},
      {"999 Hz", WithFormat(Format{1, 1, 999, 8}),
       "its sample rate, 999 Hz, is outside 1000 to 384000 Hz"},
      {"384001 Hz", WithFormat(Format{1, 1, 384001, 8}),
       "its sample rate, 384001 Hz, is outside 1000 to 384000 Hz"},
      {"4 GHz", WithFormat(Format{1, 1, 4000000000u, 8}),
       "its sample rate, 4000000000 Hz, is outside 1000 to 384000 Hz"},
      {"a frame longer than 30 seconds", Wav(Format{1, 1, 1000, 8}, 30001),
       "it lasts longer than 30 seconds"},
      {"31 seconds at 4 kHz", Wav(Format{1, 1, 4000, 8}, 31 * 4000),
       "it lasts longer than 30 seconds"},
      {"empty data", Wav(Format{}, 0), "it holds no sound"},
      {"less than a frame", FmtThenData(PlainFormat(Format{1, 2, 22050, 16}), Bytes(3, 0)),
       "it holds no sound"},
      {"a huge data length and no data",
       Riff({Chunk("fmt ", PlainFormat(Format{})), Chunk("data", {}, 0xFFFFFFFFu)}),
       "it holds no sound"},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.Name);
    WaveSound sound;
    std::string why;
    EXPECT_FALSE(Parse(c.File, &sound, &why));
    EXPECT_EQ(why, c.Why);
  }
}

// Every file cut at every length is read inside its bytes, and what is
// accepted lies inside them too.
TEST(WaveFile, EveryCutOfAFileStaysInsideItsBytes) {
  const Bytes files[] = {
      Wav(Format{1, 2, 22050, 16}, 5),
      FmtThenData(wave_writer::ExtensibleFormat(Format{3, 1, 8000, 64}),
                  Silence(Format{3, 1, 8000, 64}, 3)),
      Riff({Chunk("LIST", {9}), Chunk("data", Bytes(7, 1)), Chunk("fmt ", PlainFormat(Format{}))}),
  };
  for (const Bytes& file : files) {
    for (size_t size = 0; size <= file.size(); ++size) {
      Bytes cut(file.begin(), file.begin() + long(size));
      WaveSound sound;
      std::string why;
      if (Parse(cut, &sound, &why)) {
        EXPECT_GE(sound.Frames, 1u) << size;
        EXPECT_LE(sound.DataOffset + sound.Frames * sound.FrameBytes(), size);
      } else {
        EXPECT_FALSE(why.empty()) << size;
      }
    }
  }
}

}  // namespace
