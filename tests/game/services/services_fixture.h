#pragma once
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/store/settings.h"
#include "engine/store/store_module.h"
#include "game/services/api_data.h"
#include "game/services/event_log.h"
#include "game/services/event_log_module.h"
#include "game/services/recorded_adjust.h"
#include "game/services/recorded_analytics.h"
#include "game/services/recorded_singular.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"
#include "support/sqlite_probe.h"
#include "support/temporary_folder.h"

// An engine running fixed frames with real stored settings and a real event log in a fresh data
// folder, the recorded attribution and analytics services, and a configuration asset to fill.
class ServicesFixture {
public:
    ServicesFixture() {
        settings.open(folder.path());
        events.keepIn(folder.path());
        engine().provide<engine::Settings>(settings);
        engine().addModule(store);
        engine().addModule(eventsModule);
        engine().provide<game::SingularService>(singular);
        engine().provide<game::AdjustService>(adjust);
        engine().provide<game::AnalyticsService>(analytics);
    }
    ~ServicesFixture() { engine().shutdown(); }  // while the services above still exist

    engine::Engine& engine() { return frames.engine(); }
    engine::World& world() { return frames.world(); }
    const std::vector<std::string>& log() const { return frames.log(); }
    int logCount(const std::string& line) const {
        return static_cast<int>(std::count(log().begin(), log().end(), line));
    }

    // "service|operation|args" for every recorded call, read from events.db as another process would.
    std::vector<std::string> recorded() {
        events.flush();  // what the frame in progress recorded
        return SqliteProbe(folder / "events.db").rows("SELECT service, operation, args FROM events ORDER BY seq");
    }
    int recordedCount(const std::string& row) {
        const auto rows = recorded();
        return static_cast<int>(std::count(rows.begin(), rows.end(), row));
    }

    // A moment of today at the given local time of day.
    static std::chrono::system_clock::time_point localTime(int hour, int minute, int second) {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        local.tm_hour = hour;
        local.tm_min = minute;
        local.tm_sec = second;
        local.tm_isdst = -1;
        return std::chrono::system_clock::from_time_t(std::mktime(&local));
    }

    TemporaryFolder folder;
    testing_support::EngineFixture frames;
    engine::Settings settings{frames.engine().log()};
    engine::StoreModule store{settings};
    game::EventLog events{frames.engine().log()};
    game::EventLogModule eventsModule{events};
    game::RecordedSingular singular{events};
    game::RecordedAdjust adjust{events};
    game::RecordedAnalytics analytics{events};
    game::APIData apiData;
};
