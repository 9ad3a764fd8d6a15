#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/core.h"

namespace engine {
class Settings;
}

namespace game {

struct APIData;
class AdjustService;
class AnalyticsService;
class SingularService;

// The attribution driver: decides once per install whether Singular and Adjust are started, starts
// them when the count of closed interstitials meets their thresholds, and turns session, level and
// interstitial-close milestones into events. Every operation returns at once; markers and flags live
// in stored settings. One per application run, kept across scene loads.
class Integration : public engine::Component {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    static engine::Instance<Integration> instance;

    void setApiData(APIData& apiData) { apiData_ = &apiData; }
    // The clock of the registration test (tests fix it); the system clock by default.
    void setClock(Clock clock) { clock_ = std::move(clock); }

    void Initialized();
    void StartSDK();
    void InitSDK();
    void AdcountImpression(int addcount);
    void OnSessionReached(int sessionNumber);
    void OnLevelReached(int levelNumber);

protected:
    void onCreate() override;

private:
    struct Milestones {
        const std::vector<int>& thresholds;
        const char* sentFlagKey;
        const std::vector<std::string>& analyticsNames;
        const std::vector<std::string>& singularNames;
        const std::vector<std::string>& adjustTokens;
        bool levels;
    };

    void decideMarker(const std::string& key, int threshold, int adCount, const char* name, const char* colour,
                      int secondsOfMinute);
    void reportMilestones(const Milestones& milestones, int reached);
    void startAdjust();
    int secondsOfMinute() const;

    APIData& apiData() const;

    engine::ServiceRef<engine::Settings> settings_{*this};
    engine::ServiceRef<SingularService> singular_{*this};
    engine::ServiceRef<AdjustService> adjust_{*this};
    engine::ServiceRef<AnalyticsService> analytics_{*this};
    APIData* apiData_ = nullptr;
    Clock clock_ = [] { return std::chrono::system_clock::now(); };
    std::string SingularKey = "Singular";
    std::string KochavaKey = "Kochava";
    std::string TenjinKey = "Tenjin";
    std::string AdjustKey = "Adjust";
    std::string FirstTime = "FirstTime";
    std::string Registered = "Registered";
    std::string NotRegistered = "NotRegistered";
    std::string SingularRegInit = "SingularRegInit";
    std::string KochavaRegInit = "KochavaRegInit";
    std::string TenjinRegInit = "TenjinRegInit";
    std::string AdjustRegInit = "AdjustRegInit";
};

}  // namespace game
