// The table of the program's options: each one's name, value, range, group,
// its line in the usage text, its paragraph in the manual page and where the
// parser stores it.
#include "host/run/option_table.h"

#include "host/headless/script.h"
#include "host/host.h"

namespace host {
namespace {

using K = OptionKind;
using G = OptionGroup;
using O = HostOptions;
using V = OptionValue;

const Option kOptions[] = {
    {"--data-dir", K::Text, "DIR", 0, 0, G::Any, "read the game's data from DIR",
     "Read the game's data files from _DIR_.", [](O* o, const V& v) { o->DataDir = v.Text; }},
    {"--config-dir", K::Text, "DIR", 0, 0, G::Any, "keep the settings file Zorvites.ini in DIR",
     "Keep the settings file *Zorvites.ini* in _DIR_.",
     [](O* o, const V& v) { o->ConfigDir = v.Text; }},
    {"--scale", K::Number, "N", 0, 16, G::Any,
     "window size as N times 500 x 500 (0: fit the screen)",
     "Open the window at _N_ times 500×500 pixels, 1 to 16; 0 fits it to the screen.\n"
     "A scale too large for the screen is lowered to the largest that fits, and a line on\n"
     "standard error says so.",
     [](O* o, const V& v) { o->Scale = static_cast<int>(v.Number); }},
    {"--fullscreen", K::Flag, nullptr, 0, 0, G::Any,
     "start in full screen (Alt+Enter or F11 switch it)",
     "Start in full screen (*Alt+Enter* or *F11* switch it).",
     [](O* o, const V&) { o->Fullscreen = true; }},
    {"--windowed", K::Flag, nullptr, 0, 0, G::Any, "start in a window", "Start in a window.",
     [](O* o, const V&) { o->Fullscreen = false; }},
    {"--fit", K::Choice, "aspect|stretch", 0, 0, G::Any,
     "keep the picture square, or stretch it over the window",
     "Keep the picture square, or stretch it over the window.",
     [](O* o, const V& v) { o->Fit = v.Text == "stretch" ? ViewFit::Stretch : ViewFit::Aspect; }},
    {"--integer-scale", K::Flag, nullptr, 0, 0, G::Any,
     "show the picture only at whole-number scales",
     "Show the picture only at whole-number scales.",
     [](O* o, const V&) { o->IntegerScale = true; }},
    {"--no-integer-scale", K::Flag, nullptr, 0, 0, G::Any, "let the picture take any size",
     "Let the picture take any size.", [](O* o, const V&) { o->IntegerScale = false; }},
    {"--filter", K::Choice, "sharp|nearest", 0, 0, G::Any,
     "between whole scales: enlarge by the whole number and\n"
     "smooth the rest (sharp), or plain nearest pixels",
     "At a size between whole scales: enlarge the picture by the whole number with sharp\n"
     "pixels and smooth only the rest (the default), or repeat its pixels unevenly, nearest\n"
     "neighbour.",
     [](O* o, const V& v) {
       o->Filter = v.Text == "nearest" ? ViewFilter::Nearest : ViewFilter::Sharp;
     }},
    {"--no-midi", K::Flag, nullptr, 0, 0, G::Any, "play no music", "Play no music.",
     [](O* o, const V&) { o->NoMidi = true; }},
    {"--speed", K::Number, "N", 20, 200, G::Any,
     "ticks per second for this run, 20 to 200 (default: as\n"
     "Zorvites.ini says, else 50; F5, F6 and Options change it)",
     "Run at _N_ ticks per second, 20 to 200, for this run; the settings file is left alone.\n"
     "Without it the window runs at the speed kept in *Zorvites.ini*, else 50, and a\n"
     "scripted run at 200.\n"
     "A tick runs when more than 1000 / _N_ milliseconds, rounded to whole milliseconds,\n"
     "less 1, have passed since the last one.",
     [](O* o, const V& v) { o->Speed = static_cast<int>(v.Number); }},
    {"--run-for", K::Seconds, "SECONDS", 0, 0, G::Any, "close the window after this many seconds",
     "Close the window after this many seconds.",
     [](O* o, const V& v) { o->RunSeconds = v.Seconds; }},
    {"--stats-out", K::Text, "FILE", 0, 0, G::Any,
     "write the tick rate and CPU share of the run to FILE",
     "Write the tick rate and CPU share of the run to _FILE_.",
     [](O* o, const V& v) { o->StatsOut = v.Text; }},
    {"--record", K::Text, "FILE", 0, 0, G::Any,
     "record the game as a script that --headless --script replays",
     "Record the game as a script that *--headless --script* replays.",
     [](O* o, const V& v) { o->Record = v.Text; }},
    {"--state-out", K::Text, "FILE", 0, 0, G::Any,
     "write the game's state as JSON when the program ends",
     "Write the game's state as JSON when the program ends.",
     [](O* o, const V& v) { o->StateOut = v.Text; }},
    {"--help", K::Help, nullptr, 0, 0, G::Any, "show this text and exit",
     "Show a summary of the options and exit.", nullptr},
    {"--version", K::Version, nullptr, 0, 0, G::Any, "show the version and exit",
     "Show the version and exit.", nullptr},
    {"--headless", K::Flag, nullptr, 0, 0, G::Scripted,
     "run on a virtual clock, input from a script",
     "Run on a virtual clock that moves 5~ms per tick (the interval of *--speed* when given),\n"
     "with input from a script.",
     [](O* o, const V&) { o->Headless = true; }},
    {"--script", K::Text, "FILE", 0, 0, G::HeadlessOnly,
     "the input script (lines of TICK COMMAND ARGS)",
     "The input script: one command per line, _TICK COMMAND ARGS_.",
     [](O* o, const V& v) { o->ScriptFile = v.Text; }},
    {"--ticks", K::Number, "N", 0, kLastScriptTick, G::HeadlessOnly,
     "stop after tick N (default: the last scripted tick)",
     "Stop after tick _N_ (default: the last scripted tick).",
     [](O* o, const V& v) { o->Ticks = v.Number; }},
    {"--events-out", K::Text, "FILE", 0, 0, G::Any,
     "write one line per effect (sounds, music, dialogs...)",
     "Write one line per effect (sounds, music, dialogs, message boxes, settings writes).",
     [](O* o, const V& v) { o->EventsOut = v.Text; }},
    {"--screenshot-out", K::Text, "FILE", 0, 0, G::Scripted,
     "write the last frame as a 500 x 500 PNG", "Write the last frame as a 500×500 PNG.",
     [](O* o, const V& v) { o->ScreenshotOut = v.Text; }},
    {"--joysticks", K::Number, "N", 0, 16, G::Scripted,
     "joysticks the scripted host has (default 2)",
     "The number of joysticks the scripted host has, 0 to 16 (default 2).",
     [](O* o, const V& v) { o->Joysticks = static_cast<int>(v.Number); }},
    {"--check-invariants", K::Flag, nullptr, 0, 0, G::HeadlessOnly,
     "check the game's invariants after every tick; the first\n"
     "broken one ends the run with exit status 3",
     "Check the game's invariants after every tick; the first broken one ends the run with\n"
     "exit status 3.",
     [](O* o, const V&) { o->CheckInvariants = true; }},
};

}  // namespace

OptionRows OptionTable() { return {kOptions, sizeof kOptions / sizeof kOptions[0]}; }

}  // namespace host
