/*
 * Runs a headless engine frame by frame and checks the window's side of it: screen size, finished
 * frames, event delivery and screenshots. Events are put in SDL's own queue and reach the
 * listeners during the next runFrame, so each test registers its listener and pushes its events
 * before running the frame. Screenshots likewise are requested ahead of the frame they name.
 */
#include "tests/engine/render/fixture.h"

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

using RenderWindow = RenderTest;

// SDL copies the event into its queue and answers 1 when it was added, 0 when a filter dropped it.
// A failed assertion here leaves only this helper; the calling test goes on.
void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

TEST_F(RenderWindow, HeadlessScreenHasTheRequestedSize) {
    EXPECT_TRUE(render_->window().headless());
    EXPECT_EQ(engine().screen().width(), kWidth);
    EXPECT_EQ(engine().screen().height(), kHeight);
}

// Undrawn GL work must not pile up in the driver: by the end of frame N + 1 frame N is finished.
TEST_F(RenderWindow, AHeadlessFrameIsFinishedBeforeTheFrameAfterNextStarts) {
    addCamera("Camera");
    for (int frame = 1; frame <= 5; ++frame) {
        engine().runFrame();
        // One frame may still be pending: after frame 1 none is finished, after frame 5 four are.
        EXPECT_EQ(render_->window().framesFinished(), frame - 1) << "after frame " << frame;
    }
}

// The fullscreen toggle is the window's own: the UI must not also take the Enter as a press.
TEST_F(RenderWindow, TheFullscreenKeysNeverReachTheListeners) {
    std::vector<SDL_Keycode> seen;
    engine().service<PlatformEvents>().addListener([&](const SDL_Event& event) {
        if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) seen.push_back(event.key.keysym.sym);
    });
    const auto key = [](Uint32 type, SDL_Keycode sym, Uint16 mod) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = sym;
        event.key.keysym.mod = mod;
        return event;
    };
    // The release is withheld along with the press, so listeners don't see half a keystroke. The
    // last two events show that neither Enter without Alt nor Alt with another key counts as the
    // toggle: of six events, two arrive, in the order pushed.
    push(key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT));
    push(key(SDL_KEYUP, SDLK_RETURN, KMOD_LALT));
    push(key(SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_RALT));
    push(key(SDL_KEYDOWN, SDLK_F11, KMOD_NONE));
    push(key(SDL_KEYDOWN, SDLK_RETURN, KMOD_NONE));
    push(key(SDL_KEYDOWN, SDLK_LEFT, KMOD_LALT));
    engine().runFrame();
    EXPECT_EQ(seen, (std::vector<SDL_Keycode>{SDLK_RETURN, SDLK_LEFT}));
}

TEST_F(RenderWindow, QuitEventRequestsQuitAndEveryEventReachesTheListeners) {
    std::vector<Uint32> seen;
    engine().service<PlatformEvents>().addListener([&](const SDL_Event& event) { seen.push_back(event.type); });
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_LEFT;
    push(key);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    engine().runFrame();
    EXPECT_TRUE(engine().quitRequested());
    // Looks for the two types rather than comparing the whole list, since SDL may queue events of
    // its own.
    EXPECT_NE(std::find(seen.begin(), seen.end(), Uint32(SDL_KEYDOWN)), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), Uint32(SDL_QUIT)), seen.end());
}

TEST_F(RenderWindow, AScreenshotGetsItsFolderAndOneThatCannotBeWrittenIsReported) {
    addCamera("Camera");
    renderer().requestScreenshot(1, folder_ / "new-folder" / "frame.png");
    // A folder cannot be made under a file.
    std::ofstream(folder_ / "plain-file") << "not a folder";
    // Both requests name frame 1, so the one that fails must not keep the other from being saved.
    renderer().requestScreenshot(1, folder_ / "plain-file" / "frame.png");
    engine().runFrame();
    EXPECT_TRUE(std::filesystem::exists(folder_ / "new-folder" / "frame.png"));
    // Only the start of the line is compared, which leaves the rest of the message free to change.
    const bool reported = std::any_of(log_.begin(), log_.end(), [](const std::string& line) {
        return line.starts_with("[engine] cannot save frame 1");
    });
    EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace engine
