#include "game/services/server_req_data.h"

#include "engine/core/inspector_reference.h"
#include "engine/net/http.h"
#include "engine/net/json_fields.h"
#include "engine/net/secret_mask.h"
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
    const std::shared_ptr<engine::HttpRequest> request = http_->get(url);
    co_await *request;
    if (request->connectionError()) co_return;
    // An error status is a failed download, whatever its body says: mapping it would overwrite the
    // asset with zeroes and let the driver decide the install's permanent markers from them.
    if (request->status() < 200 || request->status() > 299) {
        engine().log().engine("the configuration document was not used: the server answered " +
                              std::to_string(request->status()));
        co_return;
    }
    const std::string& text = request->body();
    logDocument(text);
    std::string problem;
    const std::optional<engine::JsonFields> document = engine::JsonFields::parseObject(text, &problem);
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

// The document as it came, on one line, with the attribution service's key and secret hidden
// whatever shape the text has; a text in which they cannot be found for certain is not written.
void ServerReqData::logDocument(const std::string& text) {
    static const engine::SecretMask secrets{"SingularAPIKey", "SingularSecretKey"};
    if (const std::optional<std::string> masked = secrets.apply(text)) {
        engine().log().write("json" + engine::Log::outsideText(*masked));
        return;
    }
    engine().log().engine("the configuration document (" + std::to_string(text.size()) +
                          " bytes) is not logged: it names a secret where it cannot be hidden");
}

void ServerReqData::describe(engine::Inspector& inspector) const {
    inspector.field("address", url);
    inspector.field("test mode", TestMode);
}

}  // namespace game
