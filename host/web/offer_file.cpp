// In the browser a file the program wrote for the player (an F12 screenshot,
// a --record recording) is offered as a download from the page.
#include "host/platform/offer_file.h"

#include "host/web/page_calls.h"

namespace host {

void OfferFile(const std::string& path) { zorvites_offer_file(path.c_str()); }

}  // namespace host
