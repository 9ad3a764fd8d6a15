/*
 * Runs the ad controller against a local ads SDK and checks what it logs, stores, reports and
 * calls back. A test adjusts apiData, the settings and the SDK's behaviour first, because the
 * controller's start already requests both kinds of ad. It then shows an ad and lets settle() run
 * frames until the SDK's work and the main-thread queue are drained. Results are read from the log
 * lines, the recorded service calls and the counters in the settings. The SDK delivers on its own
 * thread, so only lines written in one go have a fixed position.
 */
#include "game/services/google_ad_mob_controller.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/net/frames.h"
#include "game/services/ads_call.h"
#include "game/services/integration.h"
#include "game/services/local_ads_sdk.h"
#include "game/services/services_fixture.h"

namespace {

using game::GoogleAdMobController;

// Keeps delays short but not zero, so loading and showing still span frames and tests can look at
// the state in between.
game::LocalAdsSettings quickAds() {
    game::LocalAdsSettings ads;
    ads.loadLatencySeconds = 0.1f;
    ads.headlessWatchSeconds = 0.5f;
    return ads;
}

class AdControllerTest : public ::testing::Test, protected ServicesFixture {
protected:
    // Only fills in the data; it reaches the controller in createController. A test that wants
    // other values must change apiData before that call.
    AdControllerTest() {
        apiData.isAdEnabled = true;
        apiData.interstitialAndroidAdID = "unit/interstitial";
        apiData.rewardedAndroidAdID = "unit/rewarded";
    }

    ~AdControllerTest() override { engine().shutdown(); }  // before the module below goes

    GoogleAdMobController& createController() {
        const engine::World::BuildScope build(world());
        auto& controller = world().create("GoogleAdMobController").add<GoogleAdMobController>();
        // The configuration is given before any frame runs, since the first loads at start depend
        // on it.
        controller.setApiData(apiData);
        controller.setTestDeviceId("TEST-DEVICE");
        return controller;
    }
    // Creates the controller and lets both of its first loads complete.
    GoogleAdMobController& loadedController() {
        auto& controller = createController();
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns a reference. A load that never completes is reported, and the test goes on.
        EXPECT_TRUE(until([&] { return controller.canShowInterstitialad && controller.canShowRewardad; }));
        return controller;
    }
    bool until(const std::function<bool()>& condition) { return runFramesUntil(engine(), condition); }
    // Lets everything in flight arrive: pending loads, the SDK's thread, the main-thread queue.
    void settle() {
        frames.frames(1);  // starts of components created since the last frame
        // All three conditions are needed: a finished load or closed ad may still have its
        // callback waiting in the main-thread queue.
        until([&] { return sdk.quiet() && !sdk.showing() && engine().mainThread().empty(); });
        frames.frames(2);
    }
    // The index of the first log line equal to the text at or after `from`, or -1.
    int lineAt(const std::string& text, int from = 0) const {
        // The size is cast so that the comparison stays signed. A missing line gives -1, which
        // fails every lower-bound check made on the result.
        for (int i = from; i < static_cast<int>(log().size()); ++i)
            if (log()[i] == text) return i;
        return -1;
    }

    // Built after the base's engine and destroyed before it, which is why the destructor above
    // shuts the engine down while this still exists.
    game::LocalAdsSdk sdk{engine(), quickAds()};
};

TEST_F(AdControllerTest, StartsTheSdkAndLoadsBothKinds) {
    // A mark left over from an earlier run; start-up has to clear it.
    settings.setInt("RewardedWatched", 1);
    auto& controller = loadedController();
    settle();
    EXPECT_EQ(settings.getInt("RewardedWatched"), 0);
    EXPECT_TRUE(sdk.initialized());
    EXPECT_EQ(sdk.requestConfiguration().testDeviceIds, (std::vector<std::string>{"SIMULATOR", "TEST-DEVICE"}));
    // Both requests are made during start, so their places are exact. The lines that follow come
    // in as the SDK answers, in no fixed order, and are only required to come later.
    EXPECT_EQ(lineAt("Requesting Interstitial ad."), 0);
    EXPECT_EQ(lineAt("Requesting Rewarded ad."), 1);
    EXPECT_GE(lineAt("Initialization complete."), 2);
    EXPECT_GE(lineAt("Interstitial ad loaded."), 2);
    EXPECT_GE(lineAt("Rewarded ad loaded."), 2);
    EXPECT_EQ(recorded(), (std::vector<std::string>{"Firebase Analytics|logEvent|[\"Interstitial_Requested\"]"}));
    EXPECT_EQ(GoogleAdMobController::AdmobManager.get(), &controller);
}

TEST_F(AdControllerTest, ARewardedRequestWithNothingLoadedNeverCallsBack) {
    // Set before the controller exists, so that its very first loads already come back empty.
    sdk.settings().fillRate = 0;
    auto& controller = createController();
    settle();
    EXPECT_FALSE(controller.canShowRewardad);
    EXPECT_EQ(logCount("Rewarded ad failed to load."), 1);
    EXPECT_EQ(recordedCount("Firebase Analytics|logEvent|[\"Interstitial_NoFill\"]"), 1);

    int calls = 0;
    controller.ShowRewardedAd([&] { ++calls; });
    settle();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(logCount("Rewarded ad is not ready yet."), 1);
    // One request at start and one more made by the refused show; the callback is dropped even so.
    EXPECT_EQ(logCount("Requesting Rewarded ad."), 2);
}

TEST_F(AdControllerTest, AWatchedRewardedAdGrantsItsRewardThenCallsBackOnClose) {
    auto& controller = loadedController();
    int calls = 0;
    controller.ShowRewardedAd([&] { ++calls; });
    settle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(settings.getInt("RewardedWatched"), 1);
    const int granted = lineAt("Rewarded ad granted a reward: 1");
    ASSERT_GE(granted, 0);
    // Searching from the grant onwards proves the order: the reward is stored and logged before
    // the ad closes.
    EXPECT_GT(lineAt("Rewarded ad closed.", granted), granted);
    EXPECT_EQ(logCount("Requesting Rewarded ad."), 2);  // the replacement
    EXPECT_EQ(logCount("Rewarded ad opening."), 1);
    EXPECT_EQ(logCount("Rewarded ad recorded an impression."), 1);
}

TEST_F(AdControllerTest, ClosingBeforeTheRewardStillCallsBack) {
    sdk.settings().closeBeforeReward = true;
    auto& controller = loadedController();
    int calls = 0;
    controller.ShowRewardedAd([&] { ++calls; });
    settle();
    EXPECT_EQ(calls, 1);
    // The callback tells the caller only that the ad has ended. Whether a reward was earned has to
    // be read from this setting.
    EXPECT_EQ(settings.getInt("RewardedWatched"), 0);
    EXPECT_EQ(logCount("Rewarded ad granted a reward: 1"), 0);
    EXPECT_EQ(logCount("Rewarded ad closed."), 1);
}

TEST_F(AdControllerTest, TheThirdClosedInterstitialReachesTheDriverAfterTheReload) {
    // Two closes are already counted, so the one below is the third. It meets AdjustAdCount and
    // the entry 3 in AdCount, whose partner in AdCountEventName is "third_ad", while
    // SingularAdCount at 99 stays out of reach.
    settings.setInt("AdClose", 2);
    settings.setString("Adjust", "Registered");
    apiData.AdjustAdCount = 3;
    apiData.SingularAdCount = 99;
    apiData.AdCount = {3};
    apiData.AdCountEventName = {"third_ad"};
    world().create("Integration").add<game::Integration>().setApiData(apiData);
    auto& controller = loadedController();
    int calls = 0;
    controller.ShowInterstitialAd([&] { ++calls; });
    settle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(settings.getInt("AdClose"), 3);
    EXPECT_EQ(settings.getInt("RewardedWatched"), 1);
    const int closed = lineAt("Interstitial ad closed.");
    ASSERT_GE(closed, 0);
    // These lines directly follow the first closing line, so nothing else may be logged between
    // them. The closing text appears a second time further down, which is why the last search
    // starts one past the first.
    EXPECT_EQ(lineAt("Ad closed", closed), closed + 1);
    EXPECT_EQ(lineAt("3 addcount cclose", closed), closed + 2);
    EXPECT_EQ(lineAt("Adjust Init", closed), closed + 3);  // InitSDK with 3
    EXPECT_GT(lineAt("Interstitial ad closed.", closed + 1), closed + 3);
    std::vector<std::string> tail = recorded();
    // Revenue rows are removed so that the expected order does not depend on when the paid event
    // arrives.
    std::erase_if(tail, [](const std::string& row) { return row.find("Revenue|") != std::string::npos; });
    // Keeps the last six rows, leaving out those from start-up, such as the first
    // Interstitial_Requested. In what remains, the replacement is requested before third_ad is
    // logged.
    tail.erase(tail.begin(), tail.end() - 6);
    EXPECT_EQ(tail, (std::vector<std::string>{
                        "Firebase Analytics|logEvent|[\"interstitial_shown\"]",
                        "Adjust|start|[\"\",\"production\"]", "Adjust|trackEvent|[\"pqxv3r\"]",
                        "Firebase Analytics|logEvent|[\"whiteeye\"]",
                        "Firebase Analytics|logEvent|[\"Interstitial_Requested\"]",
                        "Firebase Analytics|logEvent|[\"third_ad\"]"}));
}

TEST_F(AdControllerTest, TwoInterstitialRequestsWithNoneLoadedEachCallBackAtOnce) {
    sdk.settings().fillRate = 0;
    auto& controller = createController();
    settle();
    int calls = 0;
    controller.ShowInterstitialAd([&] { ++calls; });
    controller.ShowInterstitialAd([&] { ++calls; });
    // Checked before any frame runs, so both callbacks must have come from inside the calls
    // themselves. The same count after settling shows that the loads failing later do not call
    // back again.
    EXPECT_EQ(calls, 2);
    settle();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(recordedCount("Firebase Analytics|logEvent|[\"Interstitial_NotReady\"]"), 2);
    // One request at start plus one for each refused show.
    EXPECT_EQ(logCount("Requesting Interstitial ad."), 3);
    EXPECT_EQ(logCount("Interstitial ad is not ready yet."), 2);
}

TEST_F(AdControllerTest, APaidEventReportsItsAmountInSinglePrecisionToBothServices) {
    auto& controller = loadedController();
    controller.ShowInterstitialAd(nullptr);
    settle();
    // 1500 millionths are divided as floats and then widened to double. The nearest float to
    // 0.0015 is not the nearest double, so the printed digits differ, and the services must
    // receive these.
    const std::string amount = nlohmann::json(static_cast<double>(1500.0f / 1000000.0f)).dump();
    EXPECT_NE(amount, nlohmann::json(0.0015).dump());  // the single-precision figure, not the exact one
    EXPECT_EQ(recordedCount("Singular|adRevenue|[\"Admob\",\"USD\"," + amount + "]"), 1);
    EXPECT_EQ(recordedCount("Adjust|trackAdRevenue|[\"admob_sdk\"," + amount + ",\"USD\",\"Local creatives\"]"), 1);
    EXPECT_EQ(logCount("Interstitial ad received a paid event. (currency: USD, value: 1500"), 1);
}

TEST_F(AdControllerTest, AFailedShowIsReportedAndCallsNothingBack) {
    sdk.settings().showFailureRate = 1;
    auto& controller = loadedController();
    int calls = 0;
    controller.ShowInterstitialAd([&] { ++calls; });
    settle();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(recordedCount("Firebase Analytics|logEvent|[\"Interstitial_Failed\"]"), 1);
    EXPECT_EQ(logCount("Interstitial ad failed to show with error: The ad could not be shown."), 1);
    // Still only the request from start: a failed show does not load a replacement, and the
    // controller goes on reporting the interstitial as ready.
    EXPECT_EQ(logCount("Requesting Interstitial ad."), 1);
    EXPECT_TRUE(controller.canShowInterstitialad);
}

// The SDK's error messages are outside text: a status that carries one stays one line.
TEST_F(AdControllerTest, AnErrorMessageCannotForgeALogLine) {
    sdk.settings().showFailureRate = 1;
    sdk.settings().showFailureMessage = "no\n[engine] forged";
    auto& controller = loadedController();
    controller.ShowInterstitialAd({});
    settle();
    // The line break inside the message is written as a backslash and the letter n, so the rest
    // cannot begin a line of its own.
    EXPECT_EQ(logCount("Interstitial ad failed to show with error: no\\n[engine] forged"), 1);
    for (const auto& line : log()) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
}

TEST_F(AdControllerTest, WithAdvertisingOffRequestsStillLoadButNothingStarts) {
    apiData.isAdEnabled = false;
    settings.setInt("RewardedWatched", 1);
    auto& controller = createController();
    settle();
    EXPECT_FALSE(sdk.initialized());
    EXPECT_EQ(logCount("Requesting Interstitial ad."), 0);
    EXPECT_EQ(settings.getInt("RewardedWatched"), 1);
    int calls = 0;
    controller.ShowInterstitialAd([&] { ++calls; });
    // Adding 10 tells the two callbacks apart: a total of 1 means that the interstitial called
    // back at once and the rewarded ad did not, while 11 would mean both.
    controller.ShowRewardedAd([&] { calls += 10; });
    EXPECT_EQ(calls, 1);
    settle();
    EXPECT_EQ(calls, 1);
    // Nothing was requested at start, so these single requests come from the two show calls.
    EXPECT_EQ(logCount("Requesting Interstitial ad."), 1);
    EXPECT_EQ(logCount("Requesting Rewarded ad."), 1);
}

TEST_F(AdControllerTest, TheStartUpInterstitialWaitsForTheFirstInstallMarker) {
    loadedController();
    world().create("AdsCall").add<game::AdsCall>();
    settle();
    EXPECT_EQ(recordedCount("Firebase Analytics|logEvent|[\"interstitial_shown\"]"), 0);
    // The first AdsCall started without the marker and showed nothing. The one created next finds
    // it set and shows a single interstitial, whose close brings AdClose to 1.
    settings.setInt("FirstInstall", 1);
    world().create("AdsCall").add<game::AdsCall>();
    settle();
    EXPECT_EQ(recordedCount("Firebase Analytics|logEvent|[\"interstitial_shown\"]"), 1);
    EXPECT_EQ(settings.getInt("AdClose"), 1);
}

// A presenter as the UI would be: it records what it is given and ends when told.
class RecordingPresenter : public game::AdPresenter {
public:
    // Holding the shared pointer keeps the presentation alive until the test ends it.
    void present(std::shared_ptr<game::AdPresentation> presentation) override { shown.push_back(presentation); }
    std::vector<std::shared_ptr<game::AdPresentation>> shown;
};

TEST_F(AdControllerTest, APresenterDecidesHowTheAdvertisementEnds) {
    RecordingPresenter presenter;
    sdk.setPresenter(&presenter);
    // A single creative makes the choice certain, so its title can be checked below.
    sdk.settings().creatives = {{"Fly on", {1, 0, 0, 1}, 3}};
    auto& controller = loadedController();
    int calls = 0;
    controller.ShowRewardedAd([&] { ++calls; });
    frames.frames(100);  // far longer than the headless showing: the presenter holds it open
    // Stops the test here if nothing was presented, because the lines below index the first entry.
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(presenter.shown[0]->creative().title, "Fly on");
    EXPECT_EQ(presenter.shown[0]->format(), game::AdFormat::Rewarded);
    presenter.shown[0]->click();
    // Ending with true counts as watched, so the reward is granted and RewardedWatched becomes 1.
    // Had the later false been accepted, the ad would have closed twice.
    presenter.shown[0]->end(true);
    presenter.shown[0]->end(false);  // a second end is ignored
    settle();
    // The presenter is local to this test while the SDK lives on in the fixture, so it is detached
    // before it goes out of scope.
    sdk.setPresenter(nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(settings.getInt("RewardedWatched"), 1);
    EXPECT_EQ(logCount("Rewarded ad recorded a click."), 1);
    EXPECT_EQ(logCount("Rewarded ad closed."), 1);
}

TEST_F(AdControllerTest, TheSdkCallsBackOnItsOwnThread) {
    std::atomic<bool> done{false};
    std::thread::id deliveredOn;
    sdk.load(game::AdFormat::Rewarded, "unit", {}, [&](std::shared_ptr<game::FullScreenAd> ad, auto error) {
        deliveredOn = std::this_thread::get_id();
        EXPECT_TRUE(ad);
        EXPECT_FALSE(error);
        // Set last: the atomic store publishes deliveredOn, so the main thread may read it once it
        // sees true. The captured locals stay alive because the test waits for this.
        done = true;
    });
    ASSERT_TRUE(until([&] { return done.load(); }));
    EXPECT_NE(deliveredOn, std::this_thread::get_id());
}

}  // namespace
