#pragma once
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/net/json_fields.h"

namespace engine {
class Log;
}

namespace game {

// The configuration asset of the services side: thresholds, identifiers, event-name lists and ad
// unit identifiers. Its editor values come from assets/config/api_data.json; at every start the
// remote document overwrites some of them in memory (ServerReqData), never on disk.
//
// Invariant of the milestone lists: entry i of a name list belongs to entry i of the list that
// drives it, and every name list is at least as long as its driving list (level names follow
// SingularTriggerLevelReached, session names follow kochavaTriggerSessionReached, AdCountEventName
// follows AdCount).
struct APIData {
    bool isAdEnabled = false;

    int SingularTime = 0;
    int SingularAdCount = 0;
    std::string SingularAPIKey;
    std::string SingularSecretKey;
    int TenjinTime = 0;
    int TenjinAdCount = 0;
    std::string TenjinId;
    int KochavaTime = 0;
    int KochavaAdCount = 0;
    std::string KochavaId;
    int AdjustTime = 0;
    int AdjustAdCount = 0;
    std::string AdjustId;
    int Sandbox = 0;
    int TestingTime = 0;
    int TestingAdCount = 0;

    std::vector<int> kochavaTriggerLevelReached;
    std::vector<std::string> kochavaTriggerLevelReachedEventname;
    std::vector<int> SingularTriggerLevelReached;
    std::vector<std::string> SingularTriggerLevelReachedEventname;
    std::vector<int> FirebaseTriggeredLevelReached;
    std::vector<std::string> FirebaseTriggeredLevelReachedEventname;
    std::vector<int> AdjustTriggeredLevelReached;
    std::vector<std::string> AdjustTriggeredLevelReachedEventname;
    std::vector<int> TenjinTriggeredLevelReached;
    std::vector<std::string> TenjinTriggeredLevelReachedEventname;
    std::vector<int> SingularTriggerSessionReached;
    std::vector<std::string> SingularTriggerSessionReachedEventname;
    std::vector<int> kochavaTriggerSessionReached;
    std::vector<std::string> kochavaTriggerSessionReachedEventname;
    std::vector<int> FirebaseTriggeredSessionReached;
    std::vector<std::string> FirebaseTriggeredSessionReachedEventname;
    std::vector<int> AdjustTriggeredSessionReached;
    std::vector<std::string> AdjustTriggeredSessionReachedEventname;
    std::vector<int> TenjinSessionLevelReached;
    std::vector<std::string> TenjinTriggeredSessionReachedEventname;
    std::vector<int> AdCount;
    std::vector<std::string> AdCountEventName;

    std::string interstitialAndroidAdID;
    std::string rewardedAndroidAdID;
    std::string appOpenAndroidAdID;
    std::string shareURL;

    // The editor values. A file that is missing or unreadable, or a value of the wrong type, is
    // reported in the log and leaves the value at its default; a name list shorter than its
    // driving list is reported too.
    static APIData load(const std::filesystem::path& file, engine::Log& log);
    // Every field with its name in api_data.json.
    static std::span<const engine::JsonField<APIData>> fields();
    // The name lists that are shorter than their driving lists, as "Name (n) < Driving (m)".
    std::vector<std::string> shortNameLists() const;
};

}  // namespace game
