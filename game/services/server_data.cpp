#include "game/services/server_data.h"

#include "engine/net/json_fields.h"
#include "game/services/api_data.h"

namespace game {

ServerData ServerData::from(const engine::JsonFields& document) {
    ServerData data;
    document.read("SingularAPIKey", data.SingularAPIKey);
    document.read("SingularSecretKey", data.SingularSecretKey);
    document.read("Time", data.Time);
    document.read("SingularAdCount", data.SingularAdCount);
    document.read("TenjinTime", data.TenjinTime);
    document.read("TenjinAdCount", data.TenjinAdCount);
    document.read("TenjinId", data.TenjinId);
    document.read("AdjustTime", data.AdjustTime);
    document.read("AdjustAdCount", data.AdjustAdCount);
    document.read("AdjustId", data.AdjustId);
    document.read("Sandbox", data.Sandbox);
    document.read("KochavaId", data.KochavaId);
    document.read("KochavaTime", data.KochavaTime);
    document.read("KochavaAdCount", data.KochavaAdCount);
    document.read("URL", data.URL);
    document.read("TestingCount", data.TestingCount);
    document.read("TestingTime", data.TestingTime);
    return data;
}

void ServerData::copyInto(APIData& apiData, bool testMode) const {
    apiData.SingularTime = Time;
    apiData.SingularAdCount = SingularAdCount;
    apiData.SingularAPIKey = SingularAPIKey;
    apiData.SingularSecretKey = SingularSecretKey;
    apiData.AdjustAdCount = AdjustAdCount;
    apiData.AdjustId = AdjustId;
    apiData.AdjustTime = AdjustTime;
    apiData.Sandbox = Sandbox;
    apiData.TenjinTime = TenjinTime;
    apiData.TenjinAdCount = TenjinAdCount;
    apiData.TenjinId = TenjinId;
    apiData.KochavaId = KochavaId;
    apiData.KochavaTime = KochavaTime;
    apiData.KochavaAdCount = KochavaAdCount;
    apiData.shareURL = URL;
    apiData.TestingAdCount = TestingCount;
    apiData.TestingTime = TestingTime;
    if (!testMode) return;
    apiData.TenjinTime = apiData.SingularTime = apiData.AdjustTime = apiData.KochavaTime = TestingTime;
    apiData.TenjinAdCount = apiData.SingularAdCount = apiData.AdjustAdCount = apiData.KochavaAdCount = TestingCount;
}

}  // namespace game
