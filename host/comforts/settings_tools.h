// The desktop programs that stand in for the settings tools the game launches
// (display settings, joystick test): finding one on PATH and starting it, or
// telling the player that there is none. Internal to host/comforts/.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/backend.h"
#include "host/types.h"

namespace host {

enum class SettingsTool { Display, Joystick };

// The tool a launch command of the game stands for ("Control Desk.cpl" or
// "joy.cpl", in any case); none for any other command.
std::optional<SettingsTool> ToolOfCommand(const std::string& command);

// The file `name` in the first directory of `pathList` (a colon-separated PATH)
// that holds it as an executable regular file. Empty and relative directories
// are passed over: they would name the data folder the game runs in.
std::optional<std::string> FindOnPath(const std::string& name, const std::string& pathList);

// Every candidate for `tool` found on `pathList`, best first: those made for
// one of `desktops` (XDG_CURRENT_DESKTOP, colon-separated, any case) in table
// order, then the others in table order.
std::vector<ToolCommand> FindTools(SettingsTool tool, const std::string& pathList,
                                   const std::string& desktops);

// The program names looked for, in table order, each once.
std::vector<std::string> CandidateNames(SettingsTool tool);

// What the player is told when no program for `tool` could be started;
// `failure` says why the last one found failed to start ("" when none was found).
std::string NoToolText(SettingsTool tool, const std::string& failure);

// Starts the best program for the tool `command` stands for (searched with
// $PATH and $XDG_CURRENT_DESKTOP) through the backend, trying the next one found
// when one fails to start. When none starts, a message box says so. Returns
// what the launch call of the game returns: above 31 when a program started,
// else ERROR_FILE_NOT_FOUND.
UINT StartSettingsTool(const std::string& command);

}  // namespace host
