#include "game/scenes/menu_scene.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_factory.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_builder.h"
#include "game/controls/collision_manager.h"
#include "game/controls/gui_camera_movement.h"
#include "game/effects/loading.h"
#include "game/effects/look_warm_up.h"
#include "game/managers/game_manager.h"
#include "game/managers/level_manager.h"
#include "game/managers/sound_read_ahead.h"
#include "game/scenes/game_audio.h"
#include "game/scenes/load_card_builder.h"
#include "game/scenes/scene_look.h"
#include "game/scenes/screen_widgets.h"
#include "game/scenes/settings_builder.h"
#include "game/scenes/track_builder.h"
#include "game/scenes/track_layout.h"
#include "game/managers/stored_keys.h"
#include "game/screens/main_menu_screen.h"
#include "game/screens/oriented_rect.h"
#include "game/screens/screen_manager.h"
#include "game/screens/settings_screen.h"
#include "game/screens/toast.h"
#include "game/services/ads_call.h"
#include "game/services/services_runtime.h"
#include "game/services/share.h"

namespace game {

using engine::UiBuilder;
using engine::UiTheme;

namespace {
constexpr engine::Vec2 kCornerSize{196, 60};
constexpr engine::Vec2 kBadgeSize{176, 44};
constexpr engine::Vec2 kToastSize{180, 46};
}  // namespace

void MenuScene::build(engine::World& world) {
    // It starts before the main menu, whose start writes "FirstInstall": a fresh install's first
    // menu shows no advertisement.
    world.create("AdsCall").add<AdsCall>();

    SceneLook::apply(world);
    engine::SceneObject& managers = world.create("GameManager");
    managers.add<GameManager>();
    GameAudio::addHandler(world, managers, "music_menu");
    managers.add<SoundReadAhead>()._names = {"crash", "countdown", "button_press", "whoosh"};

    engine::SceneObject& levelObject = world.create("LevelManager", &managers);
    auto& levelManager = levelObject.add<LevelManager>();
    const engine::MaterialRef trackMaterial = TrackBuilder::trackMaterial();
    TrackBuilder::build(world, levelManager, trackMaterial);
    TrackBuilder::addDrift(managers, {trackMaterial});

    engine::SceneObject& canvas = ScreenWidgets::canvas(world, "MenuCanvas", 0);
    const MainMenuParts menu = buildMainMenu(canvas);
    buildSettings(canvas, menu);
    buildSplash(world, canvas, menu.menu.object());
    buildMenuCamera(world, levelObject);
    LoadCardBuilder::ensure(world);
    buildLookWarmUp(world);
}

MainMenuParts MenuScene::buildMainMenu(engine::SceneObject& canvas) {
    engine::SceneObject& screen = ScreenWidgets::screen(canvas, "MainMenu", true);
    screen.component<engine::Image>()->setColor({0.02f, 0.03f, 0.08f, 0.34f});
    auto& menu = screen.add<MainMenuScreen>();
    menu._ModeName = {"EASY", "MEDIUM", "HARD"};
    menu._BestKeys.assign(std::begin(StoredKeys::kBestKeys), std::end(StoredKeys::kBestKeys));
    menu._LastPlayKeys.assign(std::begin(StoredKeys::kLastKeys), std::end(StoredKeys::kLastKeys));

    engine::Label& title = ScreenWidgets::label(screen, "Title", "GYRO RUN", {900, 120}, {0, 0}, 88,
                                                UiTheme::kAccent, true);
    // Upright, the corner pieces take the top row: the title comes down to sit over the card.
    OrientedRect::add(UiBuilder::rectOf(title).pin({0.5f, 1}, {900, 120}, {0, -36}),
                      OrientedRect::pinned({0.5f, 0.5f}, {800, 120}, {0, 360}));
    engine::Label& tagline = ScreenWidgets::label(screen, "Tagline", "ROLL AROUND THE TRACK  -  MISS EVERY BLOCK",
                                                  {900, 40}, {0, 0}, UiTheme::kSmallSize, UiTheme::kTextMuted, true);
    OrientedRect::add(UiBuilder::rectOf(tagline).pin({0.5f, 1}, {900, 40}, {0, -156}),
                      OrientedRect::pinned({0.5f, 0.5f}, {800, 40}, {0, 262}));

    buildModeCard(screen, menu);
    engine::Button& play = ScreenWidgets::button(screen, "PlayButton", "PLAY", {380, 96}, {0, -262},
                                                 [self = engine::Ref<MainMenuScreen>(menu)] { self->PlayButtonClick(); });
    ScreenWidgets::captionOf(play).fontSize = 44;
    // The corner pieces stay clear of the title even on a 4:3 screen. The settings screen, built
    // next, binds the button.
    engine::Button& settings = ScreenWidgets::button(screen, "SettingsButton", "SETTINGS", kCornerSize, {0, 0}, nullptr,
                                                     ScreenWidgets::Style::Secondary);
    UiBuilder::rectOf(settings).pin({1, 1}, kCornerSize, {-28, -28});
    ScreenWidgets::captionOf(settings).fontSize = UiTheme::kSmallSize + 2;
    buildGiftBadges(screen, menu);
    buildShareAndRate(screen);
    return {menu, settings};
}

// Sharing the game and rating it need the services' configuration; without it there are no buttons.
void MenuScene::buildShareAndRate(engine::SceneObject& screen) {
    auto* services = screen.world().engine().findService<ServicesRuntime>();
    if (!services) return;
    auto& sharing = screen.add<share>();
    sharing.apiData = &services->apiData();
    const engine::Ref<share> self = sharing;
    const auto corner = [&](const char* name, const char* caption, engine::Vec2 anchor, engine::Vec2 offset,
                            std::function<void()> onClick) {
        engine::Button& button = ScreenWidgets::button(screen, name, caption, kCornerSize, {0, 0},
                                                       ScreenWidgets::withClick(std::move(onClick)),
                                                       ScreenWidgets::Style::Secondary);
        UiBuilder::rectOf(button).pin(anchor, kCornerSize, offset);
        ScreenWidgets::captionOf(button).fontSize = UiTheme::kSmallSize + 2;
    };
    corner("ShareButton", "SHARE", {0, 0}, {28, 28}, [self] { self->OnAndroidTextSharingClick(); });
    sharing.onShared = shareToast(screen);
    corner("RateButton", "RATE US", {1, 0}, {-28, 28}, [self] { self->RateUs(); });
}

// Just above the share button: sharing on the desktop copies the text, and says so.
std::function<void(bool)> MenuScene::shareToast(engine::SceneObject& screen) {
    engine::Image& note = UiBuilder::image(screen, "ShareToast", kToastSize, UiTheme::kPanelRaised, kToastSize.y * 0.5f);
    note.catchesPointer = false;
    UiBuilder::rectOf(note).pin({0, 0}, kToastSize, {28 + (kCornerSize.x - kToastSize.x) * 0.5f, 100});
    engine::Label& text = ScreenWidgets::label(note.object(), "ShareToastText", "", kToastSize, {0, 0},
                                               UiTheme::kSmallSize, UiTheme::kText, true);
    auto& toast = note.object().add<Toast>();
    toast._Text = text;
    note.object().setActive(false);
    return [toast = engine::Ref<Toast>(toast)](bool copied) {
        if (toast) toast->Show(copied ? "Copied" : "Could not copy");
    };
}

void MenuScene::buildModeCard(engine::SceneObject& screen, MainMenuScreen& menu) {
    engine::SceneObject& card = ScreenWidgets::card(screen, "ModeCard", {640, 330}, {0, -20});
    ScreenWidgets::label(card, "ModeCaption", "DIFFICULTY", {400, 30}, {0, 128}, UiTheme::kSmallSize,
                         UiTheme::kTextMuted, true);
    menu._ModeText = ScreenWidgets::label(card, "ModeText", "", {400, 70}, {0, 74}, 52, UiTheme::kText, true);
    const engine::Ref<MainMenuScreen> self = menu;
    menu._PreviousButton = ScreenWidgets::button(card, "PreviousButton", "<", {76, 76}, {-250, 74},
                                                 ScreenWidgets::withClick([self] { self->PreviousButton(); }),
                                                 ScreenWidgets::Style::Round);
    menu._NextButton = ScreenWidgets::button(card, "NextButton", ">", {76, 76}, {250, 74},
                                             ScreenWidgets::withClick([self] { self->NextButton(); }),
                                             ScreenWidgets::Style::Round);
    menu._BestTimeText = ScreenWidgets::statBox(card, "BestTime", "BEST", {270, 126}, {-145, -72});
    menu._LastPlayedText = ScreenWidgets::statBox(card, "LastTime", "LAST", {270, 126}, {145, -72});
    menu._BestTimeText->setColor(UiTheme::kAccent);
}

// The gift badge, or once the gift mission is stored as done, the completed one in its place.
// They only tell, so they do not look like buttons: a faint tint of their colour behind text in it.
void MenuScene::buildGiftBadges(engine::SceneObject& screen, MainMenuScreen& menu) {
    const auto badge = [&](const char* name, const char* text, engine::Color colour, bool active) {
        const engine::Color faint{colour.x, colour.y, colour.z, 0.16f};
        engine::Image& face = UiBuilder::image(screen, name, kBadgeSize, faint, kBadgeSize.y * 0.5f);
        face.catchesPointer = false;
        UiBuilder::rectOf(face).pin({0, 1}, kBadgeSize, {28, -28 - (kCornerSize.y - kBadgeSize.y) * 0.5f});
        ScreenWidgets::label(face.object(), std::string(name) + "Text", text, kBadgeSize, {0, 0}, UiTheme::kSmallSize - 2,
                             colour, true);
        face.object().setActive(active);
        return engine::Ref<engine::SceneObject>(face.object());
    };
    menu._GiftShow = badge("GiftBadge", "DAILY GIFT", UiTheme::kAccent, true);
    menu._GiftComplited = badge("GiftCompletedBadge", "GIFT CLAIMED", UiTheme::kPositive, false);
}

void MenuScene::buildSettings(engine::SceneObject& canvas, const MainMenuParts& mainMenu) {
    const engine::Ref<engine::SceneObject> menu = mainMenu.menu.object();
    SettingsScreen& settings =
        SettingsBuilder::build(canvas, {{"BackButton", "BACK", [menu](SettingsScreen& screen) {
                                             screen.BackButton();
                                             screen.object().setActive(false);
                                             menu->setActive(true);
                                         }}});
    const engine::Ref<engine::SceneObject> settingsObject = settings.object();
    mainMenu.settingsButton.onClick.add(
        ScreenWidgets::withClick([menu, settingsObject] {
            menu->setActive(false);
            settingsObject->setActive(true);
        }));
}

void MenuScene::buildSplash(engine::World& world, engine::SceneObject& canvas, engine::SceneObject& mainMenu) {
    engine::SceneObject& switcherObject = world.create("ScreenManager");
    auto& switcher = switcherObject.add<ScreenManager>();
    switcher._GUIItmManagerArr = {mainMenu};

    // The title card covers the menu until the hand-over.
    engine::SceneObject& splash = ScreenWidgets::screen(canvas, "Splash", true);
    splash.component<engine::Image>()->setColor({0.04f, 0.05f, 0.11f, 1});
    ScreenWidgets::label(splash, "SplashTitle", "GYRO RUN", {1000, 150}, {0, 40}, 128, UiTheme::kAccent, true);
    engine::Label& tagline = ScreenWidgets::label(splash, "SplashTagline",
                                                  "HOLD LEFT OR RIGHT  -  OR TILT  -  TO ROLL AROUND THE TRACK",
                                                  {1100, 40}, {0, -70}, UiTheme::kSmallSize, UiTheme::kTextMuted, true);
    // Upright, the line is wider than the screen: it breaks in two.
    tagline.wrap = true;
    OrientedRect::add(UiBuilder::rectOf(tagline), OrientedRect::pinned({0.5f, 0.5f}, {600, 80}, {0, -90}));
    splash.add<Loading>()._ScreenManager1 = switcher;
}

// The camera flies level along the top of the track (it moves along its own forward, so it must
// not be pitched), looking slightly down through its lens; its trigger leapfrogs the segments.
void MenuScene::buildMenuCamera(engine::World& world, engine::SceneObject& levelObject) {
    engine::SceneObject& flyer = world.create("Menu Camera");
    flyer.transform().setPosition({0, TrackLayout::kRadius + 3.5f, 10});
    auto& body = flyer.add<engine::RigidBody>();
    body.setUseGravity(false);
    body.setConstraints(engine::FreezeRotation);
    flyer.add<engine::SphereCollider>(1.0f).setTrigger(true);
    flyer.add<GUICameraMovement>()._Speed = TrackLayout::kMenuCameraSpeed;

    engine::SceneObject& lens = world.create("Lens", &flyer);
    lens.setTag("MainCamera");
    lens.transform().setLocalEulerAngles({12, 0, 0});
    auto& camera = lens.add<engine::Camera>();
    camera.cullingMask = ~(1u << TrackLayout::kHudLayer);
    SceneLook::prepare(camera);

    auto& collisions = flyer.add<CollisionManager>();
    collisions._GameState = CollisionManager::eGameState::GUiScene;
    collisions._firstTrackEntryPoint = TrackBuilder::kFirstEntryTag;
    collisions._secondTrackEntryPoint = TrackBuilder::kSecondEntryTag;
    collisions._levelManager = levelObject.component<LevelManager>();
}

// Small samples of the run's materials, half a dozen units before the lens and behind the splash.
void MenuScene::buildLookWarmUp(engine::World& world) {
    engine::SceneObject* lens = world.findIncludingInactive("/Menu Camera/Lens");
    engine::SceneObject* splash = world.findIncludingInactive("Splash");
    if (!lens || !splash) return;
    engine::SceneObject& warmUpObject = world.create("LookWarmUp");
    auto& warmUp = warmUpObject.add<LookWarmUp>();
    warmUp._cover = *splash;
    const auto sample = [&](const char* name) -> engine::SceneObject& {
        engine::SceneObject& object = world.create(name, lens);
        object.transform().setLocalPosition({0, 0, 6});
        object.transform().setLocalScale(engine::Vec3(0.2f));
        object.setActive(false);
        warmUp._samples.push_back(object);
        return object;
    };
    sample("LitSample").add<engine::MeshRenderer>(engine::MeshFactory::ship(),
                                                  std::make_shared<engine::Material>("lit"));
    sample("TextSample").add<engine::TextMesh>().setText("0");
    const engine::MeshRef box = engine::MeshFactory::box(engine::Vec3(1));
    for (const auto& [name, shader] : {std::pair{"ParticleSample", "particle"}, std::pair{"LineSample", "unlit"}}) {
        auto material = std::make_shared<engine::Material>(shader);
        material->blend = engine::Material::Blend::Additive;
        sample(name).add<engine::MeshRenderer>(box, material);
    }
    // The HUD's camera clears the depth alone, and behind a cover (the loading card) its clear
    // is cut to one pixel: the driver draws such a clear with a program of its own. Drawn after
    // the menu camera, it clears only depth the menu is done with.
    auto& depthClear = sample("DepthClearSample").add<engine::Camera>();
    depthClear.clear = engine::Camera::Clear::DepthOnly;
    depthClear.cullingMask = 0;
    depthClear.depth = 100;
    buildFontWarmUp(world, warmUp);
}

// The UI's font bakes go to the GL at their first drawing as well, and the menu draws only some
// of them: the continue offer's small regular text would be the first of its bake. One invisible
// glyph in each face, at a size far under and one far over every bake size, makes each bake
// resident behind the splash. They lie over the splash at the least alpha a colour channel holds
// (the UI leaves out what is fully transparent), which no eye tells from nothing.
void MenuScene::buildFontWarmUp(engine::World& world, LookWarmUp& warmUp) {
    engine::SceneObject* canvas = world.findIncludingInactive("MenuCanvas");
    if (!canvas) return;
    for (const bool bold : {false, true}) {
        for (const float fontSize : {8.0f, 200.0f}) {
            const std::string name =
                std::string(bold ? "Bold" : "Regular") + (fontSize < 100 ? "Small" : "Large") + "FontSample";
            engine::Label& glyph = engine::UiBuilder::label(*canvas, name, "0", engine::Vec2(fontSize * 1.5f), fontSize,
                                                            {1, 1, 1, 1.0f / 255});
            glyph.bold = bold;
            glyph.object().setActive(false);
            warmUp._samples.push_back(glyph.object());
        }
    }
}

}  // namespace game
