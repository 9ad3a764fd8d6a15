/*
 * Runs the share component against a platform that only records what it is asked to do. The
 * component takes its text from the APIData it points to and reaches the platform through the
 * engine, so both are set up before the first click. A click leaves nothing recorded until a frame
 * has run.
 */
#include "game/services/share.h"

#include <gtest/gtest.h>

#include "engine/platform/platform_services.h"
#include "game/services/api_data.h"
#include "support/engine_fixture.h"

namespace {

class RecordingPlatform : public engine::PlatformServices {
public:
    bool openUrl(std::string_view address) override {
        opened.emplace_back(address);
        return true;
    }
    bool shareText(std::string_view subject, std::string_view text, std::string_view chooserTitle) override {
        shared.push_back(std::string(subject) + "|" + std::string(text) + "|" + std::string(chooserTitle));
        return true;
    }
    const engine::StoreListing& storeListing() const override { return listing; }

    // The address ends where the application id belongs, so joining the two gives the page that
    // RateUs is expected to open.
    engine::StoreListing listing{"com.gyrorun.game", "https://store.example/details?id="};
    std::vector<std::string> opened;
    std::vector<std::string> shared;
};

TEST(ShareTest, SharesTheConfiguredTextAsSubjectAndBodyAtTheEndOfTheFrame) {
    testing_support::EngineFixture frames;
    RecordingPlatform platform;
    frames.engine().provide<engine::PlatformServices>(platform);
    game::APIData apiData;
    apiData.shareURL = "Fly with me";
    auto& sharing = frames.world().create("Share").add<game::share>();
    sharing.apiData = &apiData;
    sharing.OnAndroidTextSharingClick();
    // Still empty straight after the click: the request waits for the frame run on the next line.
    EXPECT_TRUE(platform.shared.empty());
    frames.frames(1);
    EXPECT_EQ(platform.shared, (std::vector<std::string>{"Fly with me|Fly with me|Share Via"}));

    sharing.OniOSTextSharingClick();
    sharing.RateUs();
    frames.frames(1);
    // The count stays at 1, so the iOS click shared nothing on this platform, while RateUs opened
    // one page.
    EXPECT_EQ(platform.shared.size(), 1u);
    EXPECT_EQ(platform.opened, (std::vector<std::string>{"https://store.example/details?id=com.gyrorun.game"}));
    // The platform and the API data are destroyed before the fixture, so the engine is shut down
    // while both still exist.
    frames.engine().shutdown();
}

}  // namespace
