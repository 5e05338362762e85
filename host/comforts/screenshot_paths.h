// Where screenshots go and what they are called: the pictures folder as the
// desktop's user-dirs settings name it, time-stamped file names, and the next
// name when one is taken. Pure functions. Internal to host/comforts/.
#pragma once

#include <ctime>
#include <string>

namespace host {

// The user-dirs settings file: $XDG_CONFIG_HOME/user-dirs.dirs when that is set
// and absolute, else HOME/.config/user-dirs.dirs; empty without either.
std::string UserDirsFile(const char* xdgConfigHome, const std::string& home);

// The desktop's pictures folder: `xdgPicturesEnv` when it is an absolute path,
// else the XDG_PICTURES_DIR line of `userDirsText` ("$HOME/..." or an absolute
// path, in double quotes, with $HOME expanded to `home`). Empty when neither
// names one, or when it is the home folder itself (the desktop's way of
// saying the user has no pictures folder).
std::string PicturesDir(const char* xdgPicturesEnv, const std::string& userDirsText,
                        const std::string& home);

// The file name of a screenshot taken at `when` (local time), e.g.
// "zorvites-2026-12-15-153012.png", with "-WxH" after the stamp when `size` is
// not empty, and "-N" after that for the N-th try (N >= 2) when the names
// before were taken.
std::string ScreenshotName(const std::tm& when, const std::string& size, int attempt);

}  // namespace host
