#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/net/http_request.h"
#include "engine/platform/store_listing.h"

namespace engine {
class Log;
}

namespace game {

// One creative of the local ads: what the full-screen advertisement shows.
struct AdCreative {
    std::string title;
    std::array<float, 4> colour = {0.2f, 0.4f, 0.8f, 1.0f};
    float countdownSeconds = 5;
};

// How the local ads behave: the outcomes a vendor SDK would produce, set by hand.
struct LocalAdsSettings {
    float loadLatencySeconds = 0.5f;  // game time from a load request to its completion
    float fillRate = 1.0f;            // chance that a load without error yields an advertisement
    float loadErrorRate = 0.0f;       // chance that a load fails with loadErrorMessage
    std::string loadErrorMessage = "Network error.";
    float showFailureRate = 0.0f;     // chance that showing fails with showFailureMessage
    std::string showFailureMessage = "The ad could not be shown.";
    std::int64_t paidValueMicros = 1500;
    std::string currencyCode = "USD";
    std::string adSourceName = "Local creatives";
    double rewardAmount = 1;
    std::string rewardType = "continue";
    // Without a presenter (headless) an advertisement is "shown" for this long and then closes:
    // watched to the end, or closed before its reward when closeBeforeReward is set.
    float headlessWatchSeconds = 2;
    bool closeBeforeReward = false;
    std::uint32_t seed = 1;
    std::vector<AdCreative> creatives;
};

// How long a download of the configuration document may take. A server that never answers must not
// hold the services for long in a player's first minute.
struct DownloadLimits {
    float connectTimeoutSeconds = 5;   // setting up the connection
    float requestTimeoutSeconds = 10;  // the whole request, however slowly the server answers

    engine::HttpLimits httpLimits() const;
};

// The services' settings from assets/config/services.json: the configuration document's address,
// test mode and download limits, the privacy page, the store listing, the ads' test device and the
// local ads.
struct ServicesConfig {
    std::string url;
    bool TestMode = false;
    DownloadLimits download;
    std::string privacyPolicyUrl;
    engine::StoreListing storeListing;
    std::string testDeviceId;
    LocalAdsSettings ads;

    // A missing or unreadable file, or a value of the wrong type, is reported and leaves defaults.
    static ServicesConfig load(const std::filesystem::path& file, engine::Log& log);
};

}  // namespace game
