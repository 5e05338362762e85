// The section "Video" of the settings file, read and written through the
// profile service, and the command line laid over it.
#include "host/comforts/video_settings.h"

#include <strings.h>

#include "formats/whole_number.h"
#include "host/host.h"
#include "host/profile.h"
#include "host/settings/chosen.h"
#include "host/settings/profile_store.h"

namespace host {

const char* const kVideoSection = "Video";

namespace {

std::string ReadValue(const char* key) {
  char value[64];
  GetPrivateProfileStringA(kVideoSection, key, "", value, sizeof value, kSettingsFile);
  return value;
}

// "0" or "1"; anything else leaves *flag as it is.
void ReadFlag(const char* key, bool* flag) {
  std::string value = ReadValue(key);
  if (value == "0" || value == "1") *flag = value == "1";
}

// A whole number from low to high, else 0.
int ReadSide(const char* key, int low, int high) {
  return static_cast<int>(ParseWholeNumber(ReadValue(key), low, high).value_or(0));
}

bool WriteValue(const char* key, const std::string& value) {
  return WritePrivateProfileStringA(kVideoSection, key, value.c_str(), kSettingsFile) != FALSE;
}

}  // namespace

bool ParseViewFit(const std::string& text, ViewFit* fit) {
  if (strcasecmp(text.c_str(), "aspect") == 0) {
    *fit = ViewFit::Aspect;
  } else if (strcasecmp(text.c_str(), "stretch") == 0) {
    *fit = ViewFit::Stretch;
  } else {
    return false;
  }
  return true;
}

const char* ViewFitName(ViewFit fit) { return fit == ViewFit::Stretch ? "stretch" : "aspect"; }

bool ParseViewFilter(const std::string& text, ViewFilter* filter) {
  if (strcasecmp(text.c_str(), "sharp") == 0) {
    *filter = ViewFilter::Sharp;
  } else if (strcasecmp(text.c_str(), "nearest") == 0) {
    *filter = ViewFilter::Nearest;
  } else {
    return false;
  }
  return true;
}

VideoSettings ReadVideoSettings() {
  VideoSettings settings;
  ReadFlag("Fullscreen", &settings.Fullscreen);
  ReadFlag("IntegerScale", &settings.IntegerScale);
  ParseViewFit(ReadValue("Fit"), &settings.Fit);
  ParseViewFilter(ReadValue("Filter"), &settings.Filter);
  int width = ReadSide("WindowWidth", kMinWindowWidth, kMaxWindowSide);
  int height = ReadSide("WindowHeight", kMinWindowHeight, kMaxWindowSide);
  if (width > 0 && height > 0) {
    settings.WindowWidth = width;
    settings.WindowHeight = height;
  }
  return settings;
}

VideoSettings WithCommandLine(VideoSettings settings, const HostOptions& options) {
  settings.Fullscreen = Chosen(options.Fullscreen, settings.Fullscreen);
  settings.Fit = Chosen(options.Fit, settings.Fit);
  settings.IntegerScale = Chosen(options.IntegerScale, settings.IntegerScale);
  settings.Filter = Chosen(options.Filter, settings.Filter);
  return settings;
}

bool SaveFullscreen(bool fullscreen) { return WriteValue("Fullscreen", fullscreen ? "1" : "0"); }

bool SaveFit(ViewFit fit) { return WriteValue("Fit", ViewFitName(fit)); }

bool SaveIntegerScale(bool integerScale) {
  return WriteValue("IntegerScale", integerScale ? "1" : "0");
}

bool SaveFilter(ViewFilter filter) {
  return WriteValue("Filter", filter == ViewFilter::Nearest ? "nearest" : "sharp");
}

bool SaveWindowSize(int width, int height) {
  bool ok = WriteValue("WindowWidth", std::to_string(width));
  return WriteValue("WindowHeight", std::to_string(height)) && ok;
}

}  // namespace host
