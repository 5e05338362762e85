// The page's functions (host/web/page_library.js) as the program calls them.
// Each runs on the page's thread; the caller waits until it has returned.
#pragma once

#include <cstdint>

extern "C" {
int zorvites_page_box(const char* title, const char* text, const char* kind, int32_t* closed);
int zorvites_store_settings(int32_t* done);
void zorvites_offer_file(const char* path);
void zorvites_synth_send(int status, int data1, int data2, const uint8_t* sysex, int length);
void zorvites_synth_reset(int rate, double gain);
void zorvites_synth_sounds_off(void);
void zorvites_synth_write(int16_t* out, int frames);
}

namespace host::web {

// Waits on this thread until the int at `flag` is no longer 0, or `seconds`
// have passed (a negative count waits for ever); returns its value then.
int32_t WaitForFlag(int32_t* flag, double seconds);

}  // namespace host::web
