// The table of desktop programs that stand in for the game's settings tools,
// their search on PATH, and the launch (WinExec) that starts one or tells there
// is none.
#include "host/comforts/settings_tools.h"

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "host/backend.h"
#include "host/profile.h"
#include "host/window.h"

namespace host {
namespace {

constexpr UINT kStarted = 33;  // the launch call's values: above 31 is success
constexpr UINT kFileNotFound = 2;
constexpr size_t kBoxLineWidth = 60;  // characters

// One program that can do a tool's job. `Desktops` lists the XDG_CURRENT_DESKTOP
// names it belongs to ("" for none in particular). Earlier rows win among equals:
// a name that also exists where it would open the wrong page comes after the
// names that only exist where it is right.
struct Candidate {
  SettingsTool Tool;
  const char* Desktops;
  const char* Argv[3];  // program name, arguments, ended by null
};

const Candidate kCandidates[] = {
    {SettingsTool::Display, "Budgie", {"budgie-control-center", "display", nullptr}},
    {SettingsTool::Display, "GNOME", {"gnome-control-center", "display", nullptr}},
    {SettingsTool::Display, "KDE", {"systemsettings", "kcm_kscreen", nullptr}},
    {SettingsTool::Display, "KDE", {"kcmshell6", "kcm_kscreen", nullptr}},
    {SettingsTool::Display, "KDE", {"kcmshell5", "kcm_kscreen", nullptr}},
    {SettingsTool::Display, "XFCE", {"xfce4-display-settings", nullptr, nullptr}},
    {SettingsTool::Display, "MATE", {"mate-display-properties", nullptr, nullptr}},
    {SettingsTool::Display, "X-Cinnamon:Cinnamon", {"cinnamon-settings", "display", nullptr}},
    {SettingsTool::Display, "LXQt", {"lxqt-config-monitor", nullptr, nullptr}},
    {SettingsTool::Display, "LXDE", {"lxrandr", nullptr, nullptr}},
    {SettingsTool::Display, "", {"arandr", nullptr, nullptr}},
    {SettingsTool::Joystick, "KDE", {"kcmshell6", "kcm_gamecontroller", nullptr}},
    {SettingsTool::Joystick, "KDE", {"kcmshell5", "kcm_joystick", nullptr}},
    {SettingsTool::Joystick, "KDE", {"systemsettings", "kcm_gamecontroller", nullptr}},
    {SettingsTool::Joystick, "", {"jstest-gtk", nullptr, nullptr}},
    {SettingsTool::Joystick, "", {"antimicrox", nullptr, nullptr}},
};

const char* ToolTitle(SettingsTool tool) {
  return tool == SettingsTool::Display ? "display settings" : "joystick test";
}

std::vector<std::string> SplitColons(const std::string& list) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find(':', start);
    if (end == std::string::npos) end = list.size();
    parts.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

bool MadeForDesktop(const Candidate& candidate, const std::vector<std::string>& desktops) {
  for (const std::string& own : SplitColons(candidate.Desktops)) {
    if (own.empty()) continue;
    for (const std::string& running : desktops) {
      if (strcasecmp(own.c_str(), running.c_str()) == 0) return true;
    }
  }
  return false;
}

std::optional<ToolCommand> Locate(const Candidate& candidate, const std::string& pathList) {
  std::optional<std::string> path = FindOnPath(candidate.Argv[0], pathList);
  if (!path) return std::nullopt;
  ToolCommand command{*path, {}};
  for (const char* arg : candidate.Argv) {
    if (arg) command.Argv.push_back(arg);
  }
  return command;
}

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::optional<SettingsTool> ToolOfCommand(const std::string& command) {
  if (strcasecmp(command.c_str(), "Control Desk.cpl") == 0) return SettingsTool::Display;
  if (strcasecmp(command.c_str(), "joy.cpl") == 0) return SettingsTool::Joystick;
  return std::nullopt;
}

std::optional<std::string> FindOnPath(const std::string& name, const std::string& pathList) {
  for (const std::string& dir : SplitColons(pathList)) {
    if (dir.empty() || dir[0] != '/') continue;
    std::string path = dir.back() == '/' ? dir + name : dir + "/" + name;
    struct stat info;
    if (stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        access(path.c_str(), X_OK) == 0) {
      return path;
    }
  }
  return std::nullopt;
}

std::vector<ToolCommand> FindTools(SettingsTool tool, const std::string& pathList,
                                   const std::string& desktops) {
  std::vector<std::string> running = SplitColons(desktops);
  std::vector<ToolCommand> preferred, others;
  for (const Candidate& candidate : kCandidates) {
    if (candidate.Tool != tool) continue;
    std::optional<ToolCommand> found = Locate(candidate, pathList);
    if (!found) continue;
    (MadeForDesktop(candidate, running) ? preferred : others).push_back(std::move(*found));
  }
  preferred.insert(preferred.end(), others.begin(), others.end());
  return preferred;
}

std::vector<std::string> CandidateNames(SettingsTool tool) {
  std::vector<std::string> names;
  for (const Candidate& candidate : kCandidates) {
    if (candidate.Tool != tool) continue;
    bool seen = false;
    for (const std::string& name : names) seen = seen || name == candidate.Argv[0];
    if (!seen) names.push_back(candidate.Argv[0]);
  }
  return names;
}

std::string NoToolText(SettingsTool tool, const std::string& failure) {
  std::string text = std::string("No ") + ToolTitle(tool) + " program ";
  text += failure.empty() ? "was found." : "could be started:\n" + failure + ".";
  text += "\nLooked for on the PATH:";
  // The box does not wrap its lines: the names are set in lines of a readable width.
  std::string line;
  std::vector<std::string> names = CandidateNames(tool);
  for (size_t i = 0; i < names.size(); ++i) {
    std::string word = names[i] + (i + 1 < names.size() ? "," : ".");
    if (!line.empty() && line.size() + 1 + word.size() > kBoxLineWidth) {
      text += "\n" + line;
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  return text + "\n" + line;
}

UINT StartSettingsTool(const std::string& command) {
  std::optional<SettingsTool> tool = ToolOfCommand(command);
  if (!tool) return kFileNotFound;
  std::string failure;
  for (const ToolCommand& found :
       FindTools(*tool, EnvironmentValue("PATH"), EnvironmentValue("XDG_CURRENT_DESKTOP"))) {
    int error = ActiveBackend().StartProgram(found);
    if (error == 0) return kStarted;
    failure = found.Path + ": " + std::strerror(error);
  }
  std::string text = NoToolText(*tool, failure);
  MessageBoxA(nullptr, text.c_str(), "Zorvites", MB_OK | MB_ICONEXCLAMATION);
  return kFileNotFound;
}

}  // namespace host

// The launch is recorded, then the desktop's own program for the tool is
// started, or a box says that there is none (a value above 31 means success).
UINT WinExec(const char* cmdLine, UINT cmdShow) {
  (void)cmdShow;
  std::string command = cmdLine ? cmdLine : "";
  HostRecordEvent("launch", command);
  return host::StartSettingsTool(command);
}
