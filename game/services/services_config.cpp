#include "game/services/services_config.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/asset_files.h"

namespace game {

namespace {

using Json = nlohmann::json;

class SettingsReader {
public:
    SettingsReader(engine::Log& log, std::string file) : log_(log), file_(std::move(file)) {}

    template <class Field>
    void read(const Json& object, const char* name, Field& field) const {
        const auto found = object.find(name);
        if (found == object.end()) return;
        try {
            field = found->get<Field>();
        } catch (const Json::exception&) {
            log_.engine(file_ + ": \"" + name + "\" has the wrong type; its default stays");
        }
    }

    const Json& section(const Json& object, const char* name) const {
        static const Json empty = Json::object();
        const auto found = object.find(name);
        if (found == object.end()) return empty;
        if (found->is_object()) return *found;
        log_.engine(file_ + ": \"" + name + "\" is not an object; its defaults stay");
        return empty;
    }

private:
    engine::Log& log_;
    std::string file_;
};

AdCreative readCreative(const SettingsReader& reader, const Json& entry) {
    AdCreative creative;
    reader.read(entry, "title", creative.title);
    std::vector<float> colour;
    reader.read(entry, "colour", colour);
    for (std::size_t i = 0; i < colour.size() && i < 4; ++i) creative.colour[i] = colour[i];
    reader.read(entry, "countdownSeconds", creative.countdownSeconds);
    return creative;
}

void readAds(const SettingsReader& reader, const Json& ads, LocalAdsSettings& settings) {
    reader.read(ads, "loadLatencySeconds", settings.loadLatencySeconds);
    reader.read(ads, "fillRate", settings.fillRate);
    reader.read(ads, "loadErrorRate", settings.loadErrorRate);
    reader.read(ads, "loadErrorMessage", settings.loadErrorMessage);
    reader.read(ads, "showFailureRate", settings.showFailureRate);
    reader.read(ads, "showFailureMessage", settings.showFailureMessage);
    reader.read(ads, "paidValueMicros", settings.paidValueMicros);
    reader.read(ads, "currencyCode", settings.currencyCode);
    reader.read(ads, "adSourceName", settings.adSourceName);
    reader.read(ads, "rewardAmount", settings.rewardAmount);
    reader.read(ads, "rewardType", settings.rewardType);
    reader.read(ads, "headlessWatchSeconds", settings.headlessWatchSeconds);
    reader.read(ads, "closeBeforeReward", settings.closeBeforeReward);
    reader.read(ads, "seed", settings.seed);
    const auto creatives = ads.find("creatives");
    if (creatives != ads.end() && creatives->is_array())
        for (const Json& entry : *creatives)
            if (entry.is_object()) settings.creatives.push_back(readCreative(reader, entry));
}

}  // namespace

ServicesConfig ServicesConfig::load(const std::filesystem::path& file, engine::Log& log) {
    ServicesConfig config;
    const std::string name = file.filename().string();
    std::string failure;
    const auto text = engine::AssetFiles::game().readText(file.generic_string(), failure);
    if (!text) {
        log.engine("the services' settings " + name + " could not be read; defaults are used");
        return config;
    }
    const Json document = Json::parse(*text, nullptr, false);
    if (!document.is_object()) {
        log.engine("the services' settings " + name + " are not a JSON object; defaults are used");
        return config;
    }
    const SettingsReader reader(log, name);
    reader.read(document, "url", config.url);
    reader.read(document, "TestMode", config.TestMode);
    reader.read(document, "privacyPolicyUrl", config.privacyPolicyUrl);
    reader.read(document, "testDeviceId", config.testDeviceId);
    const Json& store = reader.section(document, "store");
    reader.read(store, "applicationId", config.storeListing.applicationId);
    reader.read(store, "storeAddress", config.storeListing.storeAddress);
    readAds(reader, reader.section(document, "ads"), config.ads);
    return config;
}

}  // namespace game
