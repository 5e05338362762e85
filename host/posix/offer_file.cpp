// On a desktop a written file is already in the player's folders.
#include "host/platform/offer_file.h"

namespace host {

void OfferFile(const std::string& path) { (void)path; }

}  // namespace host
