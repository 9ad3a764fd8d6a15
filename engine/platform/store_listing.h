#pragma once
#include <string>

namespace engine {

// Where the game is listed in the app store: the store's application-details address and the
// application identifier that completes it.
struct StoreListing {
    std::string applicationId;
    std::string storeAddress;

    std::string detailsPage() const { return storeAddress + applicationId; }
};

}  // namespace engine
