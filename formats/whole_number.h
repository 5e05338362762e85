// Whole numbers read from text into 64 bits, with their range checked the same
// way on every platform (a `long` is 32 bits in a browser and on Windows): the
// numbers of the command line, of scripts and of the settings file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace host {

// `text` as a decimal number from `low` to `high`, read as strtoll reads it
// (blanks before it and a sign are taken), with nothing after it. Empty for
// text that is no such number, a number out of the range, or one beyond 64
// bits.
std::optional<int64_t> ParseWholeNumber(const std::string& text, int64_t low, int64_t high);

}  // namespace host
