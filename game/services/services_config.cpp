/*
 * Builds the services' settings from one JSON file. load() parses it and passes the top level and
 * the "download", "store" and "ads" sections to SettingsSections, which fills the records through
 * the key tables and logs what does not fit. The records start with the defaults of their member
 * initializers, so whatever is not read keeps a usable value. DownloadLimits::httpLimits() then
 * turns the seconds read here into the engine's millisecond limits.
 */
#include "game/services/services_config.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "engine/net/json_fields.h"

namespace game {

namespace {

using engine::JsonField;

// Only the top level's plain values are listed; the nested sections have tables of their own,
// which load() names one by one. A new setting needs a row here as well as its member.
constexpr JsonField<ServicesConfig> kConfigFields[] = {
    {"url", &ServicesConfig::url},
    {"TestMode", &ServicesConfig::TestMode},
    {"privacyPolicyUrl", &ServicesConfig::privacyPolicyUrl},
    {"testDeviceId", &ServicesConfig::testDeviceId},
};

constexpr JsonField<DownloadLimits> kDownloadFields[] = {
    {"connectTimeoutSeconds", &DownloadLimits::connectTimeoutSeconds},
    {"requestTimeoutSeconds", &DownloadLimits::requestTimeoutSeconds},
};

constexpr JsonField<engine::StoreListing> kStoreFields[] = {
    {"applicationId", &engine::StoreListing::applicationId},
    {"storeAddress", &engine::StoreListing::storeAddress},
};

// "creatives" has no row because it is a list of objects, which readAds() takes from the section
// itself.
constexpr JsonField<LocalAdsSettings> kAdsFields[] = {
    {"loadLatencySeconds", &LocalAdsSettings::loadLatencySeconds},
    {"fillRate", &LocalAdsSettings::fillRate},
    {"loadErrorRate", &LocalAdsSettings::loadErrorRate},
    {"loadErrorMessage", &LocalAdsSettings::loadErrorMessage},
    {"showFailureRate", &LocalAdsSettings::showFailureRate},
    {"showFailureMessage", &LocalAdsSettings::showFailureMessage},
    {"paidValueMicros", &LocalAdsSettings::paidValueMicros},
    {"currencyCode", &LocalAdsSettings::currencyCode},
    {"adSourceName", &LocalAdsSettings::adSourceName},
    {"rewardAmount", &LocalAdsSettings::rewardAmount},
    {"rewardType", &LocalAdsSettings::rewardType},
    {"headlessWatchSeconds", &LocalAdsSettings::headlessWatchSeconds},
    {"closeBeforeReward", &LocalAdsSettings::closeBeforeReward},
    {"seed", &LocalAdsSettings::seed},
};

constexpr JsonField<AdCreative> kCreativeFields[] = {
    {"title", &AdCreative::title},
    {"colour", &AdCreative::colour},
    {"countdownSeconds", &AdCreative::countdownSeconds},
};

// Reads the settings file's sections into their records, reporting every value that does not fit.
class SettingsSections {
public:
    SettingsSections(engine::Log& log, std::string name) : log_(log), name_(std::move(name)) {}

    // Table is a template parameter so that arrays of different lengths pass by reference with
    // their size intact.
    template <class Record, class Table>
    void read(const engine::JsonFields& fields, Record& record, const Table& table) const {
        fields.readInto(record, table, [this](std::string_view field) {
            log_.engine(name_ + ": \"" + std::string(field) + "\" has the wrong type; its default stays");
        });
    }

    // The section, read into its record; nothing when it is not an object.
    template <class Record, class Table>
    std::optional<engine::JsonFields> readSection(const engine::JsonFields& fields, std::string_view section,
                                                  Record& record, const Table& table) const {
        // The section is handed back after its plain values are read, so that a caller can go on
        // to lists inside it, as readAds() does.
        std::optional<engine::JsonFields> inner = fields.section(section);
        if (inner)
            read(*inner, record, table);
        else
            log_.engine(name_ + ": \"" + std::string(section) + "\" is not an object; its defaults stay");
        return inner;
    }

    void readAds(const engine::JsonFields& fields, LocalAdsSettings& ads) const {
        const std::optional<engine::JsonFields> section = readSection(fields, "ads", ads, kAdsFields);
        if (!section) return;
        // Each entry is appended with AdCreative's defaults before it is read, so one that holds
        // only a title keeps the default colour and a countdown of 5 seconds. Entries add to the
        // list already in the record, which is empty when load() calls this.
        for (const engine::JsonFields& entry : section->objects("creatives"))
            read(entry, ads.creatives.emplace_back(), kCreativeFields);
    }

private:
    engine::Log& log_;
    std::string name_;
};

}  // namespace

// A value that is not a positive number of seconds leaves the engine's own limit in place: a limit
// of 0 would mean none at all.
engine::HttpLimits DownloadLimits::httpLimits() const {
    // Infinity and NaN are skipped, not capped. Finite values are cut to an hour before the
    // multiplication, so the result is at most 3600000 and fits a 32-bit long: 2.5 gives 2500 ms
    // and 7200 gives 3600000 ms.
    const auto apply = [](float seconds, std::chrono::milliseconds& limit) {
        if (std::isfinite(seconds) && seconds > 0)
            limit = std::chrono::milliseconds(std::lround(std::min(seconds, 3600.0f) * 1000));
    };
    engine::HttpLimits limits;
    apply(connectTimeoutSeconds, limits.connectTimeout);
    apply(requestTimeoutSeconds, limits.timeout);
    return limits;
}

ServicesConfig ServicesConfig::load(const std::filesystem::path& file, engine::Log& log) {
    ServicesConfig config;
    const std::string name = file.filename().string();
    std::string problem;
    // generic_string() gives the path with forward slashes on every platform.
    const std::optional<engine::JsonFields> document = engine::JsonFields::parseAsset(file.generic_string(), &problem);
    if (!document) {
        log.engine("the services' settings " + name + " cannot be used (" + problem + "); defaults are used");
        return config;
    }
    const SettingsSections settings(log, name);
    // Each part is read on its own, so a section that is not an object costs only its own values
    // and the others are still taken.
    settings.read(*document, config, kConfigFields);
    settings.readSection(*document, "download", config.download, kDownloadFields);
    settings.readSection(*document, "store", config.storeListing, kStoreFields);
    settings.readAds(*document, config.ads);
    return config;
}

}  // namespace game
