/*
 * Runs the attribution driver through one Integration component, with asset thresholds, clock and
 * stored AdClose count set by the tests. Initialized compares the clock's seconds with the time
 * thresholds and stores a marker for each service; StartSDK and InitSDK then start a registered
 * service when its ad count allows. Session and closed-ad numbers are passed in directly. Results
 * are read back from the stored settings, the log and the rows of the event database, so the order
 * of calls is checked as well as their number.
 */
#include "game/services/integration.h"

#include <gtest/gtest.h>

#include "game/services/services_fixture.h"

namespace {

class IntegrationTest : public ::testing::Test, protected ServicesFixture {
protected:
    // The session lists are parallel: index 0 pairs session 1 with session_1, s_session_1 and
    // tok1, and index 1 does the same for session 5. One list of session numbers serves all three
    // services.
    IntegrationTest() {
        apiData.kochavaTriggerSessionReached = {1, 5};
        apiData.FirebaseTriggeredSessionReachedEventname = {"session_1", "session_5"};
        apiData.SingularTriggerSessionReachedEventname = {"s_session_1", "s_session_5"};
        apiData.AdjustTriggeredSessionReachedEventname = {"tok1", "tok5"};
        apiData.AdCount = {2, 2, 3};
        apiData.AdCountEventName = {"two_ads", "two_ads_again", "three_ads"};
        // The tests store no AdClose near 99, so neither service starts by ad count unless a test
        // lowers its number. That keeps stray rows out of the exact lists compared below.
        apiData.SingularAdCount = apiData.AdjustAdCount = 99;
        apiData.AdjustId = "app-token";
    }

    // The driver of one application run, created as a scene creates it.
    game::Integration& newRun(std::chrono::system_clock::time_point now = localTime(12, 0, 0)) {
        auto& driver = world().create("Integration").add<game::Integration>();
        // The driver keeps reading the fixture's asset, so a field changed after this call still
        // counts; the Adjust test switches Sandbox that way between two runs.
        driver.setApiData(apiData);
        driver.setClock([now] { return now; });
        return driver;
    }
};

TEST_F(IntegrationTest, TheClockTestDecidesEachMarkerOnce) {
    apiData.SingularTime = 30;
    apiData.KochavaTime = 44;
    apiData.TenjinTime = 45;
    apiData.AdjustTime = -1;
    // At second 45, thresholds 30 and 44 are already past, 45 is just met, and -1 can never be met
    // because seconds start at 0.
    newRun(localTime(12, 0, 45)).Initialized();
    EXPECT_EQ(settings.getString("Singular"), "NotRegistered");
    EXPECT_EQ(settings.getString("Kochava"), "NotRegistered");
    EXPECT_EQ(settings.getString("Tenjin"), "Registered");
    EXPECT_EQ(settings.getString("Adjust"), "NotRegistered");
    EXPECT_EQ(logCount("Pinkeye"), 1);
    EXPECT_EQ(logCount("Tenjin time   45  Tenjin ad count   0"), 1);
    EXPECT_EQ(logCount("Greeneye"), 0);

    // Decided markers never change, whatever the clock says later.
    game::Integration::instance->Initialized();
    EXPECT_EQ(settings.getString("Singular"), "NotRegistered");
    EXPECT_EQ(logCount("Singular Not opening first time"), 1);
}

TEST_F(IntegrationTest, AtHalfPastTheMinuteThresholdThirtyRegisters) {
    apiData.SingularTime = 30;
    newRun(localTime(12, 0, 30)).Initialized();
    EXPECT_EQ(settings.getString("Singular"), "Registered");
    EXPECT_EQ(logCount("Greeneye"), 1);
    EXPECT_EQ(logCount("Singular time   30  Singular ad count   99"), 1);
}

// One driver object plays both runs: the stored settings are what carries over, so calling
// Initialized and StartSDK again acts as a new start. Until AdClose is stored the count is 0 and
// equals the threshold 0, which is why the events repeat.
TEST_F(IntegrationTest, ThresholdZeroStartsSingularAtEveryRunUntilAnAdCloses) {
    apiData.SingularTime = 59;
    apiData.SingularAdCount = 0;
    auto& driver = newRun();
    driver.Initialized();
    driver.StartSDK();
    // Each run initializes Singular twice, once with the events and once without, hence 4
    // initialize rows but 2 GreenEye rows after the second run.
    const std::vector<std::string> expected = {
        "Singular|initialize|[]", "Singular|event|[\"GreenEye\"]", "Firebase Analytics|logEvent|[\"Blackeye\"]",
        "Singular|initialize|[]"};
    EXPECT_EQ(recorded(), expected);
    EXPECT_EQ(settings.getInt("SingularRegInit"), 1);

    // The next run (no close in between) starts it and sends its events again.
    driver.Initialized();
    driver.StartSDK();
    EXPECT_EQ(recordedCount("Singular|event|[\"GreenEye\"]"), 2);
    EXPECT_EQ(recordedCount("Singular|initialize|[]"), 4);

    settings.setInt("AdClose", 1);  // once an interstitial closed, the threshold is passed for good
    driver.InitSDK();
    EXPECT_EQ(recordedCount("Singular|event|[\"GreenEye\"]"), 2);
}

TEST_F(IntegrationTest, AdjustStartsAtItsThirdClosedAdAndAtEveryRunAfter) {
    apiData.AdjustTime = 59;
    apiData.AdjustAdCount = 3;
    apiData.Sandbox = 0;
    auto& driver = newRun();
    driver.Initialized();
    driver.StartSDK();
    EXPECT_EQ(recordedCount("Adjust|start|[\"app-token\",\"production\"]"), 0);

    settings.setInt("AdClose", 3);
    driver.InitSDK();
    EXPECT_EQ(recorded(), (std::vector<std::string>{"Adjust|start|[\"app-token\",\"production\"]",
                                                     "Adjust|trackEvent|[\"pqxv3r\"]",
                                                     "Firebase Analytics|logEvent|[\"whiteeye\"]"}));
    EXPECT_EQ(settings.getInt("AdjustRegInit"), 1);
    EXPECT_EQ(logCount("Adjust Init"), 1);
    EXPECT_EQ(logCount("Adjust Event Trigger"), 1);

    // Next run, count still 3: StartSDK starts it, and InitSDK once more with its event.
    apiData.Sandbox = 2;
    // Sandbox 0 was sent as production, 2 is sent as sandbox. The earlier start has other
    // arguments and does not match, so both counted starts belong to this run, while the two
    // trackEvent rows are one from each run.
    driver.Initialized();
    driver.StartSDK();
    EXPECT_EQ(recordedCount("Adjust|start|[\"app-token\",\"sandbox\"]"), 2);
    EXPECT_EQ(recordedCount("Adjust|trackEvent|[\"pqxv3r\"]"), 2);
}

// An existing marker is not decided again: second 0 against 59 would register, but Maybe stays. It
// does not equal Registered either, so even ad threshold 0 starts nothing.
TEST_F(IntegrationTest, AForeignMarkerCountsAsNotRegistered) {
    settings.setString("Singular", "Maybe");
    apiData.SingularTime = 59;
    apiData.SingularAdCount = 0;
    auto& driver = newRun();
    driver.Initialized();
    driver.StartSDK();
    EXPECT_EQ(settings.getString("Singular"), "Maybe");
    EXPECT_EQ(logCount("Singular Not opening first time"), 1);
    EXPECT_EQ(recordedCount("Singular|initialize|[]"), 0);
}

TEST_F(IntegrationTest, SessionMilestonesFireInIndexOrderOncePerInstall) {
    auto& driver = newRun();
    singular.initialize();
    // Session 7 is past both 1 and 5, so one call sends both milestones. Session 8 is past them
    // too but adds nothing, because they are marked by then.
    driver.OnSessionReached(7);
    driver.OnSessionReached(8);
    const std::vector<std::string> expected = {
        "Singular|initialize|[]",
        "Firebase Analytics|logEvent|[\"session_1\"]", "Singular|event|[\"s_session_1\"]", "Adjust|trackEvent|[\"tok1\"]",
        "Firebase Analytics|logEvent|[\"session_5\"]", "Singular|event|[\"s_session_5\"]", "Adjust|trackEvent|[\"tok5\"]"};
    EXPECT_EQ(recorded(), expected);
    // The keys end in the list index, not the session number. A sent milestone is stored as 0; the
    // default 1 makes a key that was never written fail.
    EXPECT_EQ(settings.getInt("EventSessionReached0", 1), 0);
    EXPECT_EQ(settings.getInt("EventSessionReached1", 1), 0);
    EXPECT_EQ(logCount("Singular Level Triggered s_session_5"), 1);
}

TEST_F(IntegrationTest, WithoutSingularStartedItsMilestoneEventsAreSkipped) {
    newRun().OnSessionReached(1);
    EXPECT_EQ(recorded(), (std::vector<std::string>{"Firebase Analytics|logEvent|[\"session_1\"]",
                                                     "Adjust|trackEvent|[\"tok1\"]"}));
}

TEST_F(IntegrationTest, EveryMatchingAdCountEntryFires) {
    auto& driver = newRun();
    driver.AdcountImpression(1);
    driver.AdcountImpression(2);
    EXPECT_EQ(recorded(), (std::vector<std::string>{"Firebase Analytics|logEvent|[\"two_ads\"]",
                                                     "Firebase Analytics|logEvent|[\"two_ads_again\"]"}));
}

// Lists of different lengths are bad data, not a crash: the asset's loader says so once for each
// pair, the driver reads each list only as far as it goes, and a milestone whose token is missing
// still sends its other events and is marked as sent, so that it never fires again.
TEST_F(IntegrationTest, ListsOfDifferentLengthsUseTheShorterLength) {
    TemporaryFolder::write(folder / "api_data.json", R"({
        "AdCount": [1], "AdCountEventName": ["first_close", "orphan"],
        "kochavaTriggerSessionReached": [1, 5],
        "FirebaseTriggeredSessionReachedEventname": ["session_1", "session_5"],
        "SingularTriggerSessionReachedEventname": ["s_session_1", "s_session_5"],
        "AdjustTriggeredSessionReachedEventname": ["tok1"]})");
    apiData = game::APIData::load(folder / "api_data.json", engine().log());
    EXPECT_EQ(log(), (std::vector<std::string>{
                         "[engine] the configuration asset api_data.json has lists of different lengths: "
                         "AdjustTriggeredSessionReachedEventname (1) < kochavaTriggerSessionReached (2); the shorter "
                         "length is used",
                         "[engine] the configuration asset api_data.json has lists of different lengths: "
                         "AdCount (1) < AdCountEventName (2); the shorter length is used"}));

    auto& driver = newRun();
    for (const int closed : {1, 2}) driver.AdcountImpression(closed);
    for (const int session : {9, 10}) driver.OnSessionReached(session);
    // Session 9 reaches both milestones, and index 1 sends session_5 without an Adjust row.
    // Singular has no rows because it was never started, not because of the lengths.
    EXPECT_EQ(recorded(), (std::vector<std::string>{"Firebase Analytics|logEvent|[\"first_close\"]",
                                                     "Firebase Analytics|logEvent|[\"session_1\"]",
                                                     "Adjust|trackEvent|[\"tok1\"]",
                                                     "Firebase Analytics|logEvent|[\"session_5\"]"}));
    EXPECT_EQ(settings.getInt("EventSessionReached1", 1), 0);
    EXPECT_EQ(log().size(), 2u);  // nothing more to say
}

TEST_F(IntegrationTest, TheFirstDriverOfARunWins) {
    auto& first = newRun();
    frames.frames(1);
    // Held as a Ref because the object is destroyed during the next frame: the Ref then tests
    // false, where a plain reference would dangle.
    const engine::Ref<game::Integration> second = &newRun();
    frames.frames(1);
    EXPECT_EQ(game::Integration::instance.get(), &first);
    EXPECT_FALSE(second);  // its scene object is gone
    EXPECT_TRUE(first.object().keptAcrossLoads());
}

}  // namespace
