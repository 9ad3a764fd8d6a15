/*
 * Turns the JSON configuration asset into an APIData and checks its milestone lists. load() starts
 * from a default-constructed struct, parses the asset, lets the kFields table route JSON values to
 * members, and then logs what shortNameLists() finds. Problems go to the log rather than to the
 * caller, who gets a struct either way. The list check only reports: it neither trims nor pads the
 * vectors, so code that walks two lists by one index has to bound it by both.
 */
#include "game/services/api_data.h"

#include <optional>

#include "engine/core/log.h"

namespace game {

namespace {

// Pairs each JSON key with the member that receives it; load() reads by this table, so a member
// without a row here keeps its default. The keys must be spelled as in the asset, uneven as they
// are: kochava starts in lower case in some names and in upper case in others.
constexpr engine::JsonField<APIData> kFields[] = {
    {"isAdEnabled", &APIData::isAdEnabled},
    {"SingularTime", &APIData::SingularTime},
    {"SingularAdCount", &APIData::SingularAdCount},
    {"SingularAPIKey", &APIData::SingularAPIKey},
    {"SingularSecretKey", &APIData::SingularSecretKey},
    {"TenjinTime", &APIData::TenjinTime},
    {"TenjinAdCount", &APIData::TenjinAdCount},
    {"TenjinId", &APIData::TenjinId},
    {"KochavaTime", &APIData::KochavaTime},
    {"KochavaAdCount", &APIData::KochavaAdCount},
    {"KochavaId", &APIData::KochavaId},
    {"AdjustTime", &APIData::AdjustTime},
    {"AdjustAdCount", &APIData::AdjustAdCount},
    {"AdjustId", &APIData::AdjustId},
    {"Sandbox", &APIData::Sandbox},
    {"TestingTime", &APIData::TestingTime},
    {"TestingAdCount", &APIData::TestingAdCount},
    {"kochavaTriggerLevelReached", &APIData::kochavaTriggerLevelReached},
    {"kochavaTriggerLevelReachedEventname", &APIData::kochavaTriggerLevelReachedEventname},
    {"SingularTriggerLevelReached", &APIData::SingularTriggerLevelReached},
    {"SingularTriggerLevelReachedEventname", &APIData::SingularTriggerLevelReachedEventname},
    {"FirebaseTriggeredLevelReached", &APIData::FirebaseTriggeredLevelReached},
    {"FirebaseTriggeredLevelReachedEventname", &APIData::FirebaseTriggeredLevelReachedEventname},
    {"AdjustTriggeredLevelReached", &APIData::AdjustTriggeredLevelReached},
    {"AdjustTriggeredLevelReachedEventname", &APIData::AdjustTriggeredLevelReachedEventname},
    {"TenjinTriggeredLevelReached", &APIData::TenjinTriggeredLevelReached},
    {"TenjinTriggeredLevelReachedEventname", &APIData::TenjinTriggeredLevelReachedEventname},
    {"SingularTriggerSessionReached", &APIData::SingularTriggerSessionReached},
    {"SingularTriggerSessionReachedEventname", &APIData::SingularTriggerSessionReachedEventname},
    {"kochavaTriggerSessionReached", &APIData::kochavaTriggerSessionReached},
    {"kochavaTriggerSessionReachedEventname", &APIData::kochavaTriggerSessionReachedEventname},
    {"FirebaseTriggeredSessionReached", &APIData::FirebaseTriggeredSessionReached},
    {"FirebaseTriggeredSessionReachedEventname", &APIData::FirebaseTriggeredSessionReachedEventname},
    {"AdjustTriggeredSessionReached", &APIData::AdjustTriggeredSessionReached},
    {"AdjustTriggeredSessionReachedEventname", &APIData::AdjustTriggeredSessionReachedEventname},
    {"TenjinSessionLevelReached", &APIData::TenjinSessionLevelReached},
    {"TenjinTriggeredSessionReachedEventname", &APIData::TenjinTriggeredSessionReachedEventname},
    {"AdCount", &APIData::AdCount},
    {"AdCountEventName", &APIData::AdCountEventName},
    {"interstitialAndroidAdID", &APIData::interstitialAndroidAdID},
    {"rewardedAndroidAdID", &APIData::rewardedAndroidAdID},
    {"appOpenAndroidAdID", &APIData::appOpenAndroidAdID},
    {"shareURL", &APIData::shareURL},
};

// Returns an empty string when the name list is long enough, which is how shortNameLists() tells a
// passed check. Equal lengths pass, and so do two empty lists. With 2 names for 3 entries in
// SingularTriggerLevelReached, the text ends in "(2) < SingularTriggerLevelReached (3)".
std::string nameListCheck(const char* names, std::size_t nameCount, const char* driving, std::size_t drivingCount) {
    if (nameCount >= drivingCount) return {};
    return std::string(names) + " (" + std::to_string(nameCount) + ") < " + driving + " (" +
           std::to_string(drivingCount) + ")";
}

}  // namespace

// The span points at a table with static storage, so callers may keep it.
std::span<const engine::JsonField<APIData>> APIData::fields() { return kFields; }

APIData APIData::load(const std::filesystem::path& file, engine::Log& log) {
    APIData data;
    const std::string name = file.filename().string();
    std::string problem;
    const std::optional<engine::JsonFields> document = engine::JsonFields::parseAsset(file.generic_string(), &problem);
    // Without a document nothing has been read into data, so isAdEnabled stays false, the value
    // with which GoogleAdMobController::onCreate() leaves the ads SDK unstarted.
    if (!document) {
        log.engine("the configuration asset " + name + " cannot be used (" + problem + "); defaults are used");
        return data;
    }
    document->readInto(data, fields(), [&](std::string_view field) {
        log.engine(name + ": \"" + std::string(field) + "\" has the wrong type; its default stays");
    });
    for (const std::string& problem : data.shortNameLists())
        log.engine("the configuration asset " + name + " has lists of different lengths: " + problem +
                   "; the shorter length is used");
    return data;
}

// Level and session names are measured against the driving list, not against the thresholds of
// their own service: Firebase level names are compared with SingularTriggerLevelReached, so the
// length of FirebaseTriggeredLevelReached plays no part here.
std::vector<std::string> APIData::shortNameLists() const {
    const std::size_t levels = SingularTriggerLevelReached.size();
    const std::size_t sessions = kochavaTriggerSessionReached.size();
    const std::string checks[] = {
        nameListCheck("SingularTriggerLevelReachedEventname", SingularTriggerLevelReachedEventname.size(),
                      "SingularTriggerLevelReached", levels),
        nameListCheck("FirebaseTriggeredLevelReachedEventname", FirebaseTriggeredLevelReachedEventname.size(),
                      "SingularTriggerLevelReached", levels),
        nameListCheck("AdjustTriggeredLevelReachedEventname", AdjustTriggeredLevelReachedEventname.size(),
                      "SingularTriggerLevelReached", levels),
        nameListCheck("SingularTriggerSessionReachedEventname", SingularTriggerSessionReachedEventname.size(),
                      "kochavaTriggerSessionReached", sessions),
        nameListCheck("FirebaseTriggeredSessionReachedEventname", FirebaseTriggeredSessionReachedEventname.size(),
                      "kochavaTriggerSessionReached", sessions),
        nameListCheck("AdjustTriggeredSessionReachedEventname", AdjustTriggeredSessionReachedEventname.size(),
                      "kochavaTriggerSessionReached", sessions),
        nameListCheck("AdCount", AdCount.size(), "AdCountEventName", AdCountEventName.size()),
    };
    std::vector<std::string> problems;
    // Passed checks left empty strings in the array; dropping them makes an empty result mean that
    // no check failed.
    for (const std::string& check : checks)
        if (!check.empty()) problems.push_back(check);
    return problems;
}

}  // namespace game
