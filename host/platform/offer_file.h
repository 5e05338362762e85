// Handing a file the program wrote for the player (a screenshot, a recording)
// over to the player.
#pragma once

#include <string>

namespace host {

// On a desktop the file is already where the player finds it; in the browser
// it is offered as a download. Safe on any thread.
void OfferFile(const std::string& path);

}  // namespace host
