#include "game/services/server_req_data.h"

#include "engine/net/http.h"
#include "engine/net/json_fields.h"
#include "game/services/api_data.h"
#include "game/services/integration.h"

namespace game {

engine::Instance<ServerReqData> ServerReqData::instance;

void ServerReqData::onCreate() {
    if (instance) {
        object().destroy();
        return;
    }
    object().keepAcrossLoads();
    instance = this;
}

void ServerReqData::start() {
    if (instance != this) return;  // a duplicate on its way out
    startRoutine(GetData());
}

APIData& ServerReqData::apiData() const {
    if (!apiData_) throw engine::MissingReference("ServerReqData has no configuration asset");
    return *apiData_;
}

engine::Routine ServerReqData::GetData() {
    const std::shared_ptr<engine::HttpRequest> request = service<engine::Http>().get(url);
    co_await *request;
    if (request->connectionError()) co_return;

    const std::string& text = request->body();
    std::string problem;
    const std::optional<engine::JsonFields> document = engine::JsonFields::parseObject(text, &problem);
    // The document carries the attribution service's key and secret: they never reach the log.
    engine().log().write("json" + (document ? document->textMasking({"SingularAPIKey", "SingularSecretKey"}) : text));
    if (!document) {
        if (!text.empty()) engine().log().engine("the configuration document was not used: " + problem);
        co_return;
    }
    serverData = ServerData::from(*document);
    serverData.copyInto(apiData(), TestMode);
    if (Integration* driver = Integration::instance.get()) {
        driver->Initialized();
        driver->StartSDK();
    }
}

}  // namespace game
