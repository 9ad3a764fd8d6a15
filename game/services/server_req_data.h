#pragma once
#include <string>

#include "engine/core/core.h"
#include "game/services/server_data.h"

namespace engine {
class Http;
}

namespace game {

struct APIData;

// Downloads the remote configuration document once per application run, copies it over the
// configuration asset and hands over to the attribution driver. The first instance wins and lives
// across scene loads; later duplicates remove their scene object.
class ServerReqData : public engine::Component {
public:
    // Scene values: the asset to overwrite, the document's address and test mode.
    void setApiData(APIData& apiData) { apiData_ = &apiData; }
    void setUrl(std::string pUrl) { url = std::move(pUrl); }
    void setTestMode(bool pTestMode) { TestMode = pTestMode; }
    const ServerData& lastDocument() const { return serverData; }

    void describe(engine::Inspector& inspector) const override;

protected:
    void onCreate() override;
    void start() override;

private:
    engine::Routine GetData();
    void logDocument(const std::string& text);
    APIData& apiData() const;

    engine::ServiceRef<engine::Http> http_{*this};
    ServerData serverData;
    APIData* apiData_ = nullptr;
    std::string url;
    bool TestMode = false;
    static engine::Instance<ServerReqData> instance;
};

}  // namespace game
