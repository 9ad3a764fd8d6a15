/*
 * Downloads configuration documents from a local HTTP server and checks what reaches the asset,
 * the driver and the log. A test serves a body, builds a scene holding a ServerReqData and an
 * Integration component, and runs frames until the request has ended. A usable document is mapped
 * to a record, copied over the asset, and followed by the driver's marker decisions; a failed or
 * unusable one must leave the asset and the markers alone. The log is compared line by line
 * because the API key and secret must be masked there.
 */
#include "game/services/server_req_data.h"

#include <gtest/gtest.h>

#include "engine/net/frames.h"
#include "engine/net/http_module.h"
#include "engine/net/local_http_server.h"
#include "game/services/integration.h"
#include "game/services/server_data.h"
#include "game/services/services_fixture.h"

namespace {

class ServerReqDataTest : public ::testing::Test, protected ServicesFixture {
protected:
    // Neither 7 nor "editor" is a default of the record, so a field that a download reset to 0 or
    // empty can be told from one it never touched.
    ServerReqDataTest() {
        // Editor values that a download must overwrite.
        apiData.SingularTime = apiData.SingularAdCount = apiData.AdjustTime = apiData.TestingTime = 7;
        apiData.shareURL = apiData.AdjustId = apiData.SingularAPIKey = "editor";
    }

    ~ServerReqDataTest() override { engine().shutdown(); }  // before the module below goes

    // The services of one scene, as the scene builds them; the driver's clock reads 12:00:45.
    void buildScene(const std::string& url, bool testMode = false) {
        const engine::World::BuildScope build(world());
        auto& fetch = world().create("ServerReqData").add<game::ServerReqData>();
        fetch.setApiData(apiData);
        fetch.setUrl(url);
        fetch.setTestMode(testMode);
        auto& driver = world().create("Integration").add<game::Integration>();
        driver.setApiData(apiData);
        // With the clock at second 45, a time threshold of 45 or more stores Registered and a
        // lower one NotRegistered.
        driver.setClock([] { return localTime(12, 0, 45); });
    }
    // Runs frames until the download has ended one way or another.
    void download(const std::string& url, bool testMode = false) {
        buildScene(url, testMode);
        // The request has to be under way before the wait begins, otherwise inFlight() is 0 at
        // once and the wait ends before anything was fetched. The two frames after the wait let
        // the result be handled before a test looks at it.
        frames.frames(1);
        ASSERT_TRUE(runFramesUntil(engine(), [&] { return http.http().inFlight() == 0; }));
        frames.frames(2);
    }
    // The driver stores the Singular marker whichever way it decides, so the key's presence shows
    // that it ran. Clearing the world does not remove the key, so this is only meaningful while no
    // earlier download in the same test reached the driver.
    bool driverWasCalled() const { return settings.hasKey("Singular"); }
    // The first "json" line logged from the given line on.
    std::string jsonLine(std::size_t from = 0) const {
        // The log grows through the whole test, so tests with several cases pass its size before
        // the download to skip earlier lines. The rfind at position 0 is a prefix test.
        for (std::size_t i = from; i < log().size(); ++i)
            if (log()[i].rfind("json", 0) == 0) return log()[i];
        return "(none)";
    }

    // Members of this class are destroyed before the base destructor runs, so the shutdown in
    // ServicesFixture would come after this module is gone. That is why the destructor above shuts
    // the engine down first, and shutdown is then called a second time.
    engine::HttpModule http{engine()};
    LocalHttpServer server;
};

TEST_F(ServerReqDataTest, AnEmptyDocumentZeroesEveryCopiedFieldAndCallsTheDriver) {
    server.serve("/config.json", 200, "{}");
    download(server.url("/config.json"));
    EXPECT_EQ(apiData.SingularTime, 0);
    EXPECT_EQ(apiData.SingularAdCount, 0);
    EXPECT_EQ(apiData.AdjustTime, 0);
    EXPECT_EQ(apiData.TestingTime, 0);
    EXPECT_EQ(apiData.shareURL, "");
    EXPECT_EQ(apiData.AdjustId, "");
    EXPECT_EQ(apiData.SingularAPIKey, "");
    EXPECT_EQ(jsonLine(), "json{}");
    EXPECT_EQ(settings.getString("Singular"), "NotRegistered");  // 45 s > threshold 0
    EXPECT_EQ(settings.getString("Adjust"), "NotRegistered");
}

// Values pass through a fresh record that is then copied whole, so a key of the wrong type ends as
// 0 or empty, not as the editor's value: the string "5" for SingularAdCount gives 0, not 7.
TEST_F(ServerReqDataTest, DocumentKeysGoToTheirFields) {
    server.serve("/config.json", 200,
                 R"({"Time":31,"URL":"Share this","TestingCount":4,"SingularAdCount":"5","AdjustId":12,
                     "AdjustTime":58,"Sandbox":1,"KochavaId":"k","Unknown":1,"SingularTime":44})");
    download(server.url("/config.json"));
    EXPECT_EQ(apiData.SingularTime, 31);      // from "Time"; there is no "SingularTime" key
    EXPECT_EQ(apiData.shareURL, "Share this");
    EXPECT_EQ(apiData.TestingAdCount, 4);
    EXPECT_EQ(apiData.SingularAdCount, 0);    // the wrong JSON type leaves the record's default
    EXPECT_EQ(apiData.AdjustId, "");
    EXPECT_EQ(apiData.AdjustTime, 58);
    EXPECT_EQ(apiData.Sandbox, 1);
    EXPECT_EQ(apiData.KochavaId, "k");
    EXPECT_EQ(settings.getString("Adjust"), "Registered");
}

// Every key of the document's table, each with a value of its own, lands in the asset field the
// table names for it.
TEST_F(ServerReqDataTest, EveryDocumentKeyReachesItsAssetField) {
    nlohmann::json document = nlohmann::json::object();
    // Each row gets its own number, 100 for row 0 up to 116 for row 16, so two rows with swapped
    // targets would show.
    const auto valueOf = [](std::size_t row) { return static_cast<int>(100 + row); };
    const auto fields = game::ServerData::fields();
    // The loops below follow the table itself and would not notice a dropped row; the fixed count
    // does.
    ASSERT_EQ(fields.size(), 17u);
    for (std::size_t row = 0; row < fields.size(); ++row)
        std::visit(
            [&](auto member) {
                // The variant tells whether the row's member is an int or a string, and the
                // document must carry the matching JSON type, or the mapping would leave the
                // default.
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(game::ServerData{}.*member)>, int>)
                    document[std::string(fields[row].name)] = valueOf(row);
                else
                    document[std::string(fields[row].name)] = "value-" + std::to_string(valueOf(row));
            },
            fields[row].member);
    server.serve("/config.json", 200, document.dump());
    download(server.url("/config.json"));
    for (std::size_t row = 0; row < fields.size(); ++row)
        std::visit(
            [&](auto copiedTo) {
                const auto& value = apiData.*copiedTo;
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, int>)
                    EXPECT_EQ(value, valueOf(row)) << fields[row].name;
                else if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, std::string>)
                    EXPECT_EQ(value, "value-" + std::to_string(valueOf(row))) << fields[row].name;
                else
                    ADD_FAILURE() << fields[row].name << " is copied to a field of another type";
            },
            fields[row].copiedTo);
}

TEST_F(ServerReqDataTest, TestModeAppliesTheTestingValuesToEveryService) {
    server.serve("/config.json", 200,
                 R"({"Time":1,"TenjinTime":2,"KochavaTime":3,"AdjustTime":4,"SingularAdCount":5,"TenjinAdCount":6,
                     "KochavaAdCount":7,"AdjustAdCount":8,"TestingTime":59,"TestingCount":2})");
    download(server.url("/config.json"), true);
    // The document gives each service its own values, 1 to 8, so 59 and 2 can only come from
    // TestingTime and TestingCount. Time 1 would also have stored NotRegistered at second 45.
    for (const int time : {apiData.SingularTime, apiData.TenjinTime, apiData.KochavaTime, apiData.AdjustTime})
        EXPECT_EQ(time, 59);
    for (const int count :
         {apiData.SingularAdCount, apiData.TenjinAdCount, apiData.KochavaAdCount, apiData.AdjustAdCount})
        EXPECT_EQ(count, 2);
    EXPECT_EQ(settings.getString("Singular"), "Registered");
}

TEST_F(ServerReqDataTest, TheLoggedDocumentHidesTheSingularSecrets) {
    server.serve("/config.json", 200, R"({"SingularAPIKey":"api-123","SingularSecretKey":"secret-456","Time":3})");
    download(server.url("/config.json"));
    EXPECT_EQ(jsonLine(), R"(json{"SingularAPIKey":"***","SingularSecretKey":"***","Time":3})");
    EXPECT_EQ(apiData.SingularAPIKey, "api-123");
    EXPECT_EQ(apiData.SingularSecretKey, "secret-456");
    for (const auto& line : log()) EXPECT_EQ(line.find("secret-456"), std::string::npos) << line;
}

TEST_F(ServerReqDataTest, TheDocumentIsLoggedAsItCame) {
    server.serve("/config.json", 200, R"({ "URL" : "x",  "Time" : 3 })");
    download(server.url("/config.json"));
    EXPECT_EQ(jsonLine(), R"(json{ "URL" : "x",  "Time" : 3 })");
    EXPECT_EQ(apiData.shareURL, "x");
}

// Whatever a document holds, each line it causes is one line, and the key and secret stay out of
// the log: in the logged document, in the reason it was not used, anywhere.
TEST_F(ServerReqDataTest, HostileDocumentsNeitherLeakTheSecretsNorForgeLines) {
    const std::string secrets = R"("SingularAPIKey": "KEY-7f3a", "SingularSecretKey": "SECRET-91bc")";
    struct Case {
        const char* name;
        std::string body;
        std::string loggedJson;
    };
    // Masking has to work on text that does not parse. The truncated case cuts the secrets after
    // 56 characters, which leaves "SECR without its closing quote, and the expected line shows ***
    // without one too. In the last case the keys are unquoted, and no document line is logged at
    // all.
    const Case cases[] = {
        {"trailing comma", "{" + secrets + R"(, "Time": 3,})",
         R"(json{"SingularAPIKey": "***", "SingularSecretKey": "***", "Time": 3,})"},
        {"truncated", "{" + secrets.substr(0, 56), R"(json{"SingularAPIKey": "***", "SingularSecretKey": "***)"},
        {"an array", "[{" + secrets + "}]", R"(json[{"SingularAPIKey": "***", "SingularSecretKey": "***"}])"},
        {"nested keys", R"({"a":{)" + secrets + "}}",
         R"(json{"a":{"SingularAPIKey": "***", "SingularSecretKey": "***"}})"},
        {"trailing text", "{" + secrets + "} }", R"(json{"SingularAPIKey": "***", "SingularSecretKey": "***"} })"},
        {"not UTF-8", "{" + secrets + ", \"URL\": \"\xff\"}",
         R"(json{"SingularAPIKey": "***", "SingularSecretKey": "***", "URL": "\xff"})"},
        {"a forged line", "{\"URL\": \"oops\n[engine] stored settings: forged line\", " + secrets + ",}",
         R"(json{"URL": "oops\n[engine] stored settings: forged line", "SingularAPIKey": "***", "SingularSecretKey": "***",})"},
        {"a secret where it cannot be found for certain",
         R"({SingularAPIKey: "KEY-7f3a", SingularSecretKey: "SECRET-91bc"})", "(none)"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) server.serve("/" + std::to_string(i), 200, cases[i].body);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const std::size_t logFrom = log().size();
        download(server.url("/" + std::to_string(i)));
        EXPECT_EQ(jsonLine(logFrom), cases[i].loggedJson);
        for (std::size_t line = logFrom; line < log().size(); ++line) {
            EXPECT_EQ(log()[line].find("KEY-7f3a"), std::string::npos) << log()[line];
            EXPECT_EQ(log()[line].find("SECRET-91bc"), std::string::npos) << log()[line];
            // Line breaks and the byte 0xff must appear in escaped form: the expected texts above
            // hold a backslash and letters, not the raw characters.
            EXPECT_EQ(log()[line].find_first_of("\n\r\xff"), std::string::npos) << log()[line];
        }
        world().clearAll();
    }
}

TEST_F(ServerReqDataTest, ASecondSceneDoesNotFetchAgain) {
    server.serve("/config.json", 200, R"({"Time":5})");
    engine().registerScene(1, "Menu", [&](engine::World&) { buildScene(server.url("/config.json")); });
    engine().loadSceneNow(1);
    frames.frames(1);
    // Waiting for inFlight() to be 0 is not enough, as that also holds before the request starts;
    // the server's hit count proves that it was made.
    ASSERT_TRUE(runFramesUntil(engine(), [&] { return http.http().inFlight() == 0 && server.hits() == 1; }));
    engine().loadScene(1);
    frames.frames(10);
    EXPECT_EQ(server.hits(), 1);
    EXPECT_EQ(http.http().inFlight(), 0u);
    EXPECT_EQ(world().findIncludingInactive("ServerReqData"), world().find("ServerReqData"));
}

TEST_F(ServerReqDataTest, FailedOrUnusableDownloadsLeaveTheEditorValues) {
    // The text is 5 + 200000 + 1 = 200006 bytes long. Its log line keeps the first 4096 and
    // reports the other 195910 as cut.
    const std::string nested = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    server.serve("/not-json", 200, "<html>busy</html>", "text/html");
    server.serve("/empty", 200, "");
    server.serve("/array", 200, "[1,2]");
    server.serve("/nested", 200, nested);
    // Leading spaces are valid JSON, so only the size can be the reason to refuse this one.
    server.serve("/huge", 200, std::string(2 * 1024 * 1024, ' ') + "{}");
    server.server().Get("/silent", [](const httplib::Request&, httplib::Response&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
    });
    // Only the silent server is meant to run out of time; the others get time to spare, so that
    // a loaded machine (sanitizers, parallel tests) cannot turn their answers into timeouts.
    constexpr std::chrono::milliseconds kPatient{5000}, kImpatient{150};
    struct Case {
        const char* name;
        std::string url;
        std::string loggedJson;
        std::chrono::milliseconds timeout = kPatient;
    };
    const Case cases[] = {
        {"refused", "http://127.0.0.1:" + std::to_string(closedLocalPort()) + "/config.json", "(none)"},
        {"not JSON", server.url("/not-json"), "json<html>busy</html>"},
        {"empty", server.url("/empty"), "json"},
        {"not an object", server.url("/array"), "json[1,2]"},
        {"deeply nested", server.url("/nested"),
         "json" + nested.substr(0, 4096) + "... [" + std::to_string(nested.size() - 4096) + " more bytes cut]"},
        {"over the cap", server.url("/huge"), "(none)"},
        {"never answers", server.url("/silent"), "(none)", kImpatient},
    };
    // The asset and the settings live through all cases; clearing the world resets neither. Each
    // case therefore counts on the ones before it having changed nothing.
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        const std::size_t logFrom = log().size();
        // Set before the scene is built, so that the request of this case starts with its own
        // timeout.
        http.http().setDefaultLimits({.timeout = entry.timeout});
        download(entry.url);
        EXPECT_EQ(apiData.SingularTime, 7);
        EXPECT_EQ(apiData.shareURL, "editor");
        EXPECT_FALSE(driverWasCalled());
        EXPECT_EQ(jsonLine(logFrom), entry.loggedJson);
        world().clearAll();  // the next case is a fresh application run
    }
}

// An error status is a failed download, not a document: mapping `{"error":"internal"}` would zero
// every copied field and let the driver decide the install's permanent markers from nothing.
TEST_F(ServerReqDataTest, AnErrorStatusIsAFailedDownload) {
    struct Case {
        int status;
        const char* body;
    };
    // The bodies of 503 and 404 are usable documents, so only the status can keep them out:
    // mapped, they would turn SingularTime from 7 into 59 and have the driver store Registered.
    const Case cases[] = {{500, R"({"error":"internal"})"}, {503, R"({"Time":59,"AdjustTime":59})"},
                          {404, R"({"Time":59})"}, {304, ""}};
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.status);
        const std::size_t logFrom = log().size();
        const std::string path = "/status-" + std::to_string(entry.status);
        server.serve(path, entry.status, entry.body);
        download(server.url(path));
        EXPECT_EQ(apiData.SingularTime, 7);
        EXPECT_EQ(apiData.AdjustTime, 7);
        EXPECT_EQ(apiData.SingularAPIKey, "editor");
        EXPECT_FALSE(driverWasCalled());
        // Unlike an unusable body sent with status 200, the body of an error answer is not logged;
        // the reason line below takes its place.
        EXPECT_EQ(jsonLine(logFrom), "(none)");
        EXPECT_NE(std::find(log().begin() + logFrom, log().end(),
                            "[engine] the configuration document was not used: the server answered " +
                                std::to_string(entry.status)),
                  log().end());
        world().clearAll();
    }
}

}  // namespace
