/*
 * Assembles the advertisement's widgets and hands them to one FullScreenAdScreen through its
 * fields. That component sits on the canvas, while everything it shows hangs under a view created
 * inactive. A tap on the picture runs PictureClick() and the close button runs Close(). The title,
 * kind and countdown texts start empty and the progress bar starts with no width.
 */
#include "game/scenes/ad_screen_builder.h"

#include <tuple>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_builder.h"
#include "game/scenes/screen_widgets.h"
#include "game/screens/full_screen_ad_screen.h"

namespace game {

using engine::UiBuilder;
using engine::UiTheme;
using Widgets = ScreenWidgets;

void AdScreenBuilder::build(engine::World& world, LocalAdsSdk& ads) {
    // 100 ranks above the loading card's 50 and the menu canvas's 0.
    engine::SceneObject& canvas = Widgets::canvas(world, "AdCanvas", 100);
    auto& screen = canvas.add<FullScreenAdScreen>();
    screen.setAds(ads);
    // The click handlers outlive this function, so they capture a Ref by value instead of the
    // local reference.
    const engine::Ref<FullScreenAdScreen> self = screen;

    engine::SceneObject& view = Widgets::screen(canvas, "AdView", false);
    screen._View = view;
    screen._Backdrop = view.component<engine::Image>();

    engine::Image& picture = UiBuilder::image(view, "AdPicture", {760, 400}, UiTheme::kAccent, UiTheme::kPanelRadius);
    UiBuilder::rectOf(picture).offset = {0, 30};
    screen._Picture = picture;
    engine::Button& open = picture.object().add<engine::Button>();
    open.onClick.add([self] { self->PictureClick(); });
    // Light discs give the picture some depth; a soft band across it carries the title.
    // Every disc lies wholly inside the picture.
    for (const auto& [name, size, at] : {std::tuple{"AdDiscLarge", 240.0f, engine::Vec2{250, 40}},
                                         std::tuple{"AdDiscSmall", 120.0f, engine::Vec2{-280, -110}},
                                         std::tuple{"AdDiscTiny", 70.0f, engine::Vec2{-200, 120}}}) {
        // Half the size as corner radius turns the square into a circle: 240 gets 120, and at x
        // 250 it reaches 370 of the picture's half width of 380.
        engine::Image& disc = UiBuilder::image(picture.object(), name, {size, size}, {1, 1, 1, 0.14f}, size * 0.5f);
        // Decorations let the pointer through, so a tap on them still reaches the picture's
        // button.
        disc.catchesPointer = false;
        UiBuilder::rectOf(disc).offset = at;
    }
    engine::Image& band = UiBuilder::image(picture.object(), "AdBand", {760, 150}, {0, 0, 0, 0.28f});
    band.catchesPointer = false;
    UiBuilder::rectOf(band).offset = {0, -40};
    screen._Title = Widgets::label(picture.object(), "AdTitle", "", {700, 130}, {0, -40}, 46, UiTheme::kText, true);
    // A long title breaks within its 700 x 130 box, which shares the band's centre and fits inside
    // its 760 x 150.
    screen._Title->wrap = true;
    Widgets::label(picture.object(), "AdCallToAction", "TAP TO LEARN MORE", {700, 40}, {0, 130}, UiTheme::kSmallSize,
                   UiTheme::kText, true);

    screen._Kind = Widgets::label(view, "AdKind", "", {400, 40}, {0, 0}, UiTheme::kSmallSize, UiTheme::kTextMuted, true);
    UiBuilder::rectOf(*screen._Kind).pin({0, 1}, {400, 40}, {32, -36});
    screen._Kind->alignment = engine::Label::Alignment::Left;
    engine::Button& close = Widgets::button(view, "AdCloseButton", "X", {72, 72}, {0, 0}, [self] { self->Close(); },
                                            Widgets::Style::Round);
    UiBuilder::rectOf(close).pin({1, 1}, {72, 72}, {-28, -28});

    // The picture's lower edge is at 30 - 200 = -170; the countdown spans -208 to -252 and the
    // track -274 to -286, so none overlap.
    screen._Countdown = Widgets::label(view, "AdCountdown", "", {600, 44}, {0, -230}, UiTheme::kBodySize,
                                       UiTheme::kText, true);
    engine::Image& track = UiBuilder::image(view, "AdProgressTrack", {760, 12}, UiTheme::kTrack, 6);
    track.catchesPointer = false;
    UiBuilder::rectOf(track).offset = {0, -280};
    engine::Image& fill = UiBuilder::image(track.object(), "AdProgress", {0, 0}, UiTheme::kAccent, 6);
    fill.catchesPointer = false;
    UiBuilder::rectOf(fill).stretch();
    // Must follow stretch(), which spans the whole track: pulling the right anchor back to the
    // left edge empties the bar. An x of 0.5 would fill half.
    UiBuilder::rectOf(fill).anchorMax = {0, 1};
    screen._Progress = UiBuilder::rectOf(fill);
}

}  // namespace game
