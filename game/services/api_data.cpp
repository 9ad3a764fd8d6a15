#include "game/services/api_data.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/asset_files.h"

namespace game {

namespace {

using Json = nlohmann::json;

// Reads the editor values field by field, reporting each value that does not fit its field.
class EditorValues {
public:
    EditorValues(const Json& document, engine::Log& log, std::string file)
        : document_(document), log_(log), file_(std::move(file)) {}

    template <class Field>
    void read(const char* name, Field& field) const {
        const auto found = document_.find(name);
        if (found == document_.end()) return;
        try {
            field = found->get<Field>();
        } catch (const Json::exception&) {
            log_.engine(file_ + ": \"" + name + "\" has the wrong type; its default stays");
        }
    }

private:
    const Json& document_;
    engine::Log& log_;
    std::string file_;
};

std::string nameListCheck(const char* names, std::size_t nameCount, const char* driving, std::size_t drivingCount) {
    if (nameCount >= drivingCount) return {};
    return std::string(names) + " (" + std::to_string(nameCount) + ") < " + driving + " (" +
           std::to_string(drivingCount) + ")";
}

}  // namespace

APIData APIData::load(const std::filesystem::path& file, engine::Log& log) {
    APIData data;
    std::string failure;
    const auto text = engine::AssetFiles::game().readText(file.generic_string(), failure);
    if (!text) {
        log.engine("the configuration asset " + file.filename().string() + " could not be read; defaults are used");
        return data;
    }
    const Json document = Json::parse(*text, nullptr, false);
    if (!document.is_object()) {
        log.engine("the configuration asset " + file.filename().string() + " is not a JSON object; defaults are used");
        return data;
    }
    const EditorValues values(document, log, file.filename().string());
    values.read("isAdEnabled", data.isAdEnabled);
    values.read("SingularTime", data.SingularTime);
    values.read("SingularAdCount", data.SingularAdCount);
    values.read("SingularAPIKey", data.SingularAPIKey);
    values.read("SingularSecretKey", data.SingularSecretKey);
    values.read("TenjinTime", data.TenjinTime);
    values.read("TenjinAdCount", data.TenjinAdCount);
    values.read("TenjinId", data.TenjinId);
    values.read("KochavaTime", data.KochavaTime);
    values.read("KochavaAdCount", data.KochavaAdCount);
    values.read("KochavaId", data.KochavaId);
    values.read("AdjustTime", data.AdjustTime);
    values.read("AdjustAdCount", data.AdjustAdCount);
    values.read("AdjustId", data.AdjustId);
    values.read("Sandbox", data.Sandbox);
    values.read("TestingTime", data.TestingTime);
    values.read("TestingAdCount", data.TestingAdCount);
    values.read("kochavaTriggerLevelReached", data.kochavaTriggerLevelReached);
    values.read("kochavaTriggerLevelReachedEventname", data.kochavaTriggerLevelReachedEventname);
    values.read("SingularTriggerLevelReached", data.SingularTriggerLevelReached);
    values.read("SingularTriggerLevelReachedEventname", data.SingularTriggerLevelReachedEventname);
    values.read("FirebaseTriggeredLevelReached", data.FirebaseTriggeredLevelReached);
    values.read("FirebaseTriggeredLevelReachedEventname", data.FirebaseTriggeredLevelReachedEventname);
    values.read("AdjustTriggeredLevelReached", data.AdjustTriggeredLevelReached);
    values.read("AdjustTriggeredLevelReachedEventname", data.AdjustTriggeredLevelReachedEventname);
    values.read("TenjinTriggeredLevelReached", data.TenjinTriggeredLevelReached);
    values.read("TenjinTriggeredLevelReachedEventname", data.TenjinTriggeredLevelReachedEventname);
    values.read("SingularTriggerSessionReached", data.SingularTriggerSessionReached);
    values.read("SingularTriggerSessionReachedEventname", data.SingularTriggerSessionReachedEventname);
    values.read("kochavaTriggerSessionReached", data.kochavaTriggerSessionReached);
    values.read("kochavaTriggerSessionReachedEventname", data.kochavaTriggerSessionReachedEventname);
    values.read("FirebaseTriggeredSessionReached", data.FirebaseTriggeredSessionReached);
    values.read("FirebaseTriggeredSessionReachedEventname", data.FirebaseTriggeredSessionReachedEventname);
    values.read("AdjustTriggeredSessionReached", data.AdjustTriggeredSessionReached);
    values.read("AdjustTriggeredSessionReachedEventname", data.AdjustTriggeredSessionReachedEventname);
    values.read("TenjinSessionLevelReached", data.TenjinSessionLevelReached);
    values.read("TenjinTriggeredSessionReachedEventname", data.TenjinTriggeredSessionReachedEventname);
    values.read("AdCount", data.AdCount);
    values.read("AdCountEventName", data.AdCountEventName);
    values.read("interstitialAndroidAdID", data.interstitialAndroidAdID);
    values.read("rewardedAndroidAdID", data.rewardedAndroidAdID);
    values.read("appOpenAndroidAdID", data.appOpenAndroidAdID);
    values.read("shareURL", data.shareURL);
    for (const std::string& problem : data.shortNameLists())
        log.engine("the configuration asset " + file.filename().string() + " has a short name list: " + problem);
    return data;
}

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
    for (const std::string& check : checks)
        if (!check.empty()) problems.push_back(check);
    return problems;
}

}  // namespace game
