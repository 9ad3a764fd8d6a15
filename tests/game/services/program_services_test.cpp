#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/net/local_http_server.h"
#include "support/child_process.h"
#include "support/picture_size.h"
#include "support/sqlite_probe.h"
#include "support/temporary_folder.h"

namespace {

// The program, headless, against a configuration server on 127.0.0.1: a game is played to its end
// by scripted clicks, then the player goes home, where the menu shows an interstitial. The event
// log and the stored settings are read afterwards as another program would.
TEST(ProgramServicesTest, APlayedGameLeavesRegistrationAdEventsAndASessionMilestoneInTheEventLog) {
    LocalHttpServer server;
    server.serve("/config.json", 200,
                 R"({"SingularAPIKey": "key-123", "SingularSecretKey": "secret-456", "Time": 59,
                     "SingularAdCount": 0, "AdjustTime": 59, "AdjustAdCount": 0, "AdjustId": "adj-token",
                     "Sandbox": 1, "TestingTime": 59, "TestingCount": 0})");
    TemporaryFolder folder;
    // The crash comes when it comes: "no" and then "home" are asked for again and again; a click on
    // a control that is not up only writes a diagnostic.
    std::string script = "200 click PlayButton\n";
    for (int frame = 600; frame < 2400; frame += 60)
        script += std::to_string(frame) + " click NoButton\n" + std::to_string(frame + 30) +
                  " click GameOverScreen/GameOverCard/HomeButton\n";
    TemporaryFolder::write(folder / "script.txt", script);

    ChildProcess program(GYRORUN_PROGRAM,
                         {"--headless", "--size", PictureSize::choose({320, 180}, {64, 36}).argument(), "--frames", "2900", "--dt", "0.0166667", "--data-dir", (folder / "data").string(),
                          "--input", (folder / "script.txt").string(), "--config-url", server.url("/config.json"),
                          "--log", (folder / "log.txt").string()},
                         folder / "output.txt");
    ASSERT_TRUE(program.started());
    ASSERT_EQ(program.wait(), 0) << TemporaryFolder::read(folder / "output.txt");
    EXPECT_EQ(server.hits(), 1) << "one download per run, however many scenes load";

    const std::string log = TemporaryFolder::read(folder / "log.txt");
    // The document as it came, its line break escaped, the key and secret hidden.
    EXPECT_NE(log.find(R"(json{"SingularAPIKey": "***", "SingularSecretKey": "***", "Time": 59,\n )"), std::string::npos)
        << log;
    EXPECT_EQ(log.find("secret-456"), std::string::npos) << "the secret never reaches the log";

    const std::vector<std::string> events =
        SqliteProbe(folder / "data/events.db").rows("SELECT service, operation, args FROM events ORDER BY seq");
    const auto recorded = [&](const std::string& row) { return std::ranges::find(events, row) != events.end(); };
    for (const char* row : {R"(Singular|initialize|[])", R"(Singular|event|["GreenEye"])",
                            R"(Adjust|start|["adj-token","sandbox"])", R"(Firebase Analytics|logEvent|["session_1"])",
                            R"(Adjust|trackEvent|["ss1tok"])", R"(Firebase Analytics|logEvent|["interstitial_shown"])",
                            R"(Adjust|trackAdRevenue|["admob_sdk",0.001500000013038516,"USD","Local creatives"])",
                            R"(Firebase Analytics|logEvent|["ad_closed_1"])"})
        EXPECT_TRUE(recorded(row)) << row;

    const SqliteProbe settings(folder / "data/settings.db");
    EXPECT_EQ(settings.value("SELECT value FROM settings WHERE key = 'session'"), "1");
    EXPECT_EQ(settings.value("SELECT value FROM settings WHERE key = 'Singular'"), "Registered");
    EXPECT_EQ(settings.value("SELECT value FROM settings WHERE key = 'AdClose'"), "1");
}

}  // namespace
