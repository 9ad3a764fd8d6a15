#pragma once
#include <span>
#include <string>
#include <string_view>

#include "engine/net/json_fields.h"
#include "game/services/api_data.h"

namespace game {

// The remote configuration document as a record: its field names are the document's keys, matched
// exactly. A key the document lacks (or holds with another JSON type) leaves its field at 0 or no
// value; keys the record does not have are ignored.
struct ServerData {
    std::string SingularAPIKey;
    std::string SingularSecretKey;
    int Time = 0;
    int SingularAdCount = 0;
    int TenjinTime = 0;
    int TenjinAdCount = 0;
    std::string TenjinId;
    int AdjustTime = 0;
    int AdjustAdCount = 0;
    std::string AdjustId;
    int Sandbox = 0;
    std::string KochavaId;
    int KochavaTime = 0;
    int KochavaAdCount = 0;
    std::string URL;
    int TestingCount = 0;
    int TestingTime = 0;

    // A key of the document: the field it is read into and the asset's field it is copied to.
    struct Field {
        std::string_view name;
        engine::JsonMember<ServerData> member;
        engine::JsonMember<APIData> copiedTo;
    };
    // Every key, in the order in which the asset is overwritten.
    static std::span<const Field> fields();

    static ServerData from(const engine::JsonFields& document);

    // Overwrites the asset's remotely configured values; in test mode the testing threshold and
    // count also replace every service's own.
    void copyInto(APIData& apiData, bool testMode) const;
};

}  // namespace game
