/*
 * Checks how the services start up from two JSON files, once as shipped, once broken and once with
 * short download limits. Each runtime test builds an engine whose log is captured and a
 * ServicesRuntime over an asset folder, then compares the loaded records and the log with what the
 * files say. Where service objects are added, frames must run before the results mean anything,
 * since the work is done in them. The engine is shut down while the runtime, the settings and the
 * folders it was given still exist.
 */
#include "game/services/services_runtime.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/net/frames.h"
#include "engine/net/http.h"
#include "engine/net/stalling_server.h"
#include "engine/platform/asset_folder.h"
#include "engine/store/settings.h"
#include "game/services/google_ad_mob_controller.h"
#include "game/services/server_req_data.h"
#include "support/engine_fixture.h"
#include "support/temporary_folder.h"

namespace {

TEST(ServicesRuntimeTest, TheShippedConfigurationLoadsCleanlyAndHoldsItsInvariants) {
    testing_support::EngineFixture frames;
    TemporaryFolder data;
    engine::Settings settings(frames.engine().log());
    // Declared outside the inner block so that the settings outlive the runtime, which is built
    // with the engine they are provided to.
    settings.openInMemory();
    frames.engine().provide<engine::Settings>(settings);
    {
        game::ServicesRuntime runtime(frames.engine(), engine::AssetFolder::locate(), data.path(), true);
        // The runtime's constructor has already run here, so a line it logged while loading
        // becomes a failure that shows its text.
        for (const auto& line : frames.log()) ADD_FAILURE() << line;  // no complaint about the assets
        const game::APIData& apiData = runtime.apiData();
        EXPECT_TRUE(apiData.shortNameLists().empty());
        EXPECT_FALSE(apiData.SingularTriggerLevelReached.empty());
        EXPECT_FALSE(apiData.kochavaTriggerSessionReached.empty());
        EXPECT_FALSE(apiData.interstitialAndroidAdID.empty());
        EXPECT_FALSE(apiData.rewardedAndroidAdID.empty());
        const game::ServicesConfig& config = runtime.config();
        EXPECT_NE(config.privacyPolicyUrl.find("/privacy-policy/"), std::string::npos);
        // The test provides no platform services of its own, so this compares the listing the
        // engine hands out with the one read from the configuration.
        EXPECT_EQ(frames.engine().service<engine::PlatformServices>().storeListing().detailsPage(),
                  config.storeListing.storeAddress + config.storeListing.applicationId);
        EXPECT_FALSE(config.ads.creatives.empty());
        EXPECT_EQ(config.download.httpLimits().connectTimeout, std::chrono::seconds(5));
        EXPECT_EQ(config.download.httpLimits().timeout, std::chrono::seconds(10));

        // A loopback address keeps the test's configuration request on this machine. It is set
        // before the service objects are added and the first frame runs.
        runtime.setConfigUrl("http://127.0.0.1:1/config.json");
        runtime.addServiceObjects(frames.world());
        frames.frames(3);
        EXPECT_TRUE(game::GoogleAdMobController::AdmobManager);
        // The fallback 7 differs from the expected 0, so the check passes only if a 0 was really
        // stored, not if the key is missing.
        EXPECT_EQ(settings.getInt("RewardedWatched", 7), 0);
        EXPECT_TRUE(frames.world().find("ServerReqData"));
        // Flushed first, so that the check for the database file does not depend on when the
        // events would otherwise be written.
        runtime.events().flush();
        EXPECT_TRUE(std::filesystem::exists(data / "events.db"));
        // Shut down inside the block, while the runtime is still alive; the fixture's destructor
        // calls shutdown once more later.
        frames.engine().shutdown();
    }
}

// The shipped asset and the record's table name the same fields: a key spelt differently in one of
// them would silently keep a default.
TEST(ServicesRuntimeTest, TheShippedAssetAndTheRecordNameTheSameFields) {
    std::ifstream in(engine::AssetFolder::locate() / "config/api_data.json");
    // A missing or malformed file makes parse throw, which fails the test before any names are
    // compared.
    const nlohmann::json shipped = nlohmann::json::parse(in);
    // Sets drop the order of the fields, and comparing them for equality catches a name missing on
    // either side.
    std::set<std::string> inFile, inTable;
    for (const auto& [key, value] : shipped.items()) inFile.insert(key);
    for (const auto& field : game::APIData::fields()) inTable.insert(std::string(field.name));
    EXPECT_EQ(inFile, inTable);
}

TEST(ServicesRuntimeTest, BrokenSettingsFilesAreReportedAndDefaultsUsed) {
    testing_support::EngineFixture frames;
    TemporaryFolder assets;
    std::filesystem::create_directories(assets / "config");
    // A number stands where text is expected and a list where an object is expected, one fault for
    // each kind of message checked below.
    TemporaryFolder::write(assets / "config/services.json", R"({"url": 5, "ads": []})");
    // One count against two event names gives the "(1) < (2)" message below; the text in
    // SingularTime leaves that field at 0.
    TemporaryFolder::write(assets / "config/api_data.json",
                           R"({"AdCount": [1], "AdCountEventName": ["a", "b"], "SingularTime": "x"})");
    game::ServicesRuntime runtime(frames.engine(), assets.path(), assets.path(), true);
    EXPECT_EQ(runtime.config().url, "");
    EXPECT_EQ(runtime.apiData().SingularTime, 0);
    // Joined into one text so that a message is found whichever line holds it, and so that a
    // failed check can print the whole log.
    const std::string log = [&] {
        std::string all;
        for (const auto& line : frames.log()) all += line + "\n";
        return all;
    }();
    EXPECT_NE(log.find("\"url\" has the wrong type"), std::string::npos) << log;
    EXPECT_NE(log.find("\"ads\" is not an object"), std::string::npos) << log;
    EXPECT_NE(log.find("\"SingularTime\" has the wrong type"), std::string::npos) << log;
    EXPECT_NE(log.find("lists of different lengths: AdCount (1) < AdCountEventName (2); the shorter length is used"), std::string::npos) << log;
    frames.engine().shutdown();
}

// A configuration server that trickles its answer is cut off by the whole-request limit set in
// the services' settings (short here, 10 s as shipped), and the editor values stay.
TEST(ServicesRuntimeTest, TheConfiguredDownloadLimitsCutOffATricklingServer) {
    testing_support::EngineFixture frames;
    TemporaryFolder assets;
    const StallingServer trickling(StallingServer::Stall::Trickle, std::chrono::milliseconds(100));
    std::filesystem::create_directories(assets / "config");
    // The connection limit of 60 s is far above the request limit of 1.5 s, so only the latter can
    // explain a request that ends soon.
    TemporaryFolder::write(assets / "config/services.json",
                           R"({"download": {"connectTimeoutSeconds": 60, "requestTimeoutSeconds": 1.5}})");
    TemporaryFolder::write(assets / "config/api_data.json", R"({"SingularTime": 7})");
    engine::Settings settings(frames.engine().log());
    settings.openInMemory();
    frames.engine().provide<engine::Settings>(settings);
    {
        game::ServicesRuntime runtime(frames.engine(), assets.path(), std::nullopt, true);
        runtime.setConfigUrl(trickling.url());
        runtime.addServiceObjects(frames.world());
        // These frames let the request start. Without them nothing might be in flight yet, and the
        // wait below could end at once without testing the limit.
        frames.frames(2);
        const engine::Http& http = frames.engine().service<engine::Http>();
        // An assertion that ends the test, because the checks after it mean nothing while the
        // request is still running.
        ASSERT_TRUE(runFramesUntil(frames.engine(), [&] { return http.inFlight() == 0; }));
        // Some bytes did arrive, so the request was cut off during an answer and did not fail for
        // want of a connection.
        EXPECT_GT(trickling.bytesSent(), 3);
        // The 7 comes from the asset file written above, so the unfinished answer changed nothing.
        EXPECT_EQ(runtime.apiData().SingularTime, 7);
        EXPECT_FALSE(settings.hasKey("Singular"));  // the driver was never called
        frames.engine().shutdown();
    }
}

}  // namespace
