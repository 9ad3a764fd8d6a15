#include "engine/ui/immediate_gui_context.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/input/input.h"
#include "engine/platform/asset_files.h"
#include "engine/ui/ui_layout.h"

namespace engine {
namespace {

// Text at ImGui's own default size (the diagnostics) is baked at this size; labels get bakes of
// their own sizes.
constexpr float kDefaultTextSize = 20;
constexpr Vec4 kNoShape{0, 0, -1, 0};

// The keys text editing needs, by the input's key names; ImGui reads them by these slots.
struct EditingKey {
    ImGuiKey key;
    const char* name;
};
constexpr std::array<EditingKey, 12> kEditingKeys{{{ImGuiKey_Tab, "Tab"},
                                                   {ImGuiKey_LeftArrow, "Left"},
                                                   {ImGuiKey_RightArrow, "Right"},
                                                   {ImGuiKey_UpArrow, "Up"},
                                                   {ImGuiKey_DownArrow, "Down"},
                                                   {ImGuiKey_Home, "Home"},
                                                   {ImGuiKey_End, "End"},
                                                   {ImGuiKey_Delete, "Delete"},
                                                   {ImGuiKey_Backspace, "Backspace"},
                                                   {ImGuiKey_Enter, "Return"},
                                                   {ImGuiKey_KeyPadEnter, "Keypad Enter"},
                                                   {ImGuiKey_Escape, "Escape"}}};

bool keyDown(const Input& input, const char* name) { return input.rawKeyHeld(name) || input.rawKeyPressed(name); }

// This frame's keys and typed text, as the input has them whether or not the game's view of them is withheld.
void feedKeys(ImGuiIO& io, const Input& input) {
    for (std::size_t slot = 0; slot < kEditingKeys.size(); ++slot) io.KeysDown[slot] = keyDown(input, kEditingKeys[slot].name);
    io.KeyCtrl = keyDown(input, "Left Ctrl") || keyDown(input, "Right Ctrl");
    io.KeyShift = keyDown(input, "Left Shift") || keyDown(input, "Right Shift");
    if (!input.typedText().empty()) io.AddInputCharactersUTF8(input.typedText().c_str());
}

// The font's bytes, read by its name below the asset root; none when it cannot be read.
std::vector<unsigned char> readFont(const std::filesystem::path& name) {
    std::string failure;
    return AssetFiles::game().read(name.generic_string(), failure).value_or(std::vector<unsigned char>{});
}

// Adds the default font and one font for every size to an atlas; the sized ones are listed in
// `sized`. The atlas copies the font from `font` for each font added. Answers whether the font could be used (ImGui's own font stands
// in otherwise).
bool addFonts(ImFontAtlas& atlas, std::vector<unsigned char>& font, const std::vector<int>& sizes,
              std::vector<std::pair<int, ImFont*>>& sized) {
    bool loaded = false;
    if (!font.empty()) {
        ImFontConfig config;
        config.FontDataOwnedByAtlas = false;
        config.OversampleH = 2;
        config.OversampleV = 1;
        const auto add = [&](float size, ImFontConfig& with) {
            return atlas.AddFontFromMemoryTTF(font.data(), static_cast<int>(font.size()), size, &with);
        };
        loaded = add(kDefaultTextSize, config) != nullptr;
        for (const int size : sizes) {
            ImFontConfig sizedConfig = config;
            sizedConfig.PixelSnapH = true;
            if (ImFont* added = add(static_cast<float>(size), sizedConfig)) sized.emplace_back(size, added);
        }
    }
    if (!loaded) {
        atlas.AddFontDefault();
        sized.clear();
    }
    return loaded;
}

// The coverage of an atlas made as `addFonts` makes it: the same fonts give the same bitmap.
std::vector<std::uint8_t> bakeCoverage(const std::filesystem::path& fontFile, const std::vector<int>& sizes) {
    std::vector<unsigned char> font = readFont(fontFile);
    ImFontAtlas atlas;
    std::vector<std::pair<int, ImFont*>> sized;
    addFonts(atlas, font, sizes, sized);
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsAlpha8(&pixels, &width, &height);
    return {pixels, pixels + static_cast<std::size_t>(width) * height};
}

}  // namespace

ImmediateGuiContext::ImmediateGuiContext(const std::filesystem::path& fontFile) : fontFile_(fontFile) {
    ImGuiContext* const previous = ImGui::GetCurrentContext();
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    io.UserData = this;
    for (std::size_t slot = 0; slot < kEditingKeys.size(); ++slot) io.KeyMap[kEditingKeys[slot].key] = static_cast<int>(slot);
    bakeFonts();

    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = ImVec2(0, 0);
    style.WindowBorderSize = 0;
    style.AntiAliasedFill = true;
    style.AntiAliasedLines = true;
    if (previous) ImGui::SetCurrentContext(previous);
}


// Bakes the default font and one font for every wanted text size into a fresh atlas. ImGui lets
// its atlas change only between frames, which is where this runs.
void ImmediateGuiContext::bakeFonts() {
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    sizedFonts_.clear();
    if (fontData_.empty()) fontData_ = readFont(fontFile_);
    fontLoaded_ = addFonts(*io.Fonts, fontData_, wantedSizes_, sizedFonts_);
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
    const std::size_t bytes = static_cast<std::size_t>(width) * height;
    fontTexture_ = std::make_shared<Texture>("immediate gui font", width, height,
                                             std::vector<std::uint8_t>(pixels, pixels + bytes),
                                             Texture::Format::Coverage);
    fontTexture_->wrap = Texture::Wrap::Clamp;
    fontTexture_->mipmaps = false;
    fontTexture_->setPixelSource([file = fontFile_, sizes = wantedSizes_] { return bakeCoverage(file, sizes); });
    io.Fonts->SetTexID(static_cast<ImTextureID>(fontTexture_.get()));
    io.Fonts->ClearTexData();
    // The atlas keeps a copy of the font file for every font added, which only a bake reads; the
    // next bake starts from `fontData_` again.
    io.Fonts->ClearInputData();
}

ImmediateGuiContext::SizedFont ImmediateGuiContext::fontFor(float pixelSize) {
    const int whole = std::max(1, static_cast<int>(std::lround(pixelSize)));
    noteWantedSize(whole);
    for (const auto& [size, font] : sizedFonts_)
        if (size == whole) return {font, static_cast<float>(whole)};
    return {ImGui::GetFont(), pixelSize};
}

// The first sizes of a frame, in the order they are drawn, get bakes; that order repeats from frame
// to frame, so a screen with more sizes than that settles instead of rebaking every frame.
void ImmediateGuiContext::noteWantedSize(int pixelSize) {
    if (!fontLoaded_ || wantedSizes_.size() >= kMostTextSizes) return;
    if (std::find(wantedSizes_.begin(), wantedSizes_.end(), pixelSize) == wantedSizes_.end())
        wantedSizes_.push_back(pixelSize);
}

// A size drawn in the last frame without a bake of its own gets one now; sizes no longer drawn
// are let go with the same rebake.
void ImmediateGuiContext::bakeWantedSizes() {
    const auto baked = [&](int wanted) {
        return std::any_of(sizedFonts_.begin(), sizedFonts_.end(),
                           [&](const auto& font) { return font.first == wanted; });
    };
    const bool allBaked = std::all_of(wantedSizes_.begin(), wantedSizes_.end(), baked);
    if (!allBaked) bakeFonts();
    wantedSizes_.clear();
}

ImmediateGuiContext::~ImmediateGuiContext() {
    ImGuiContext* const previous = ImGui::GetCurrentContext();
    ImGui::DestroyContext(context_);
    if (previous && previous != context_) ImGui::SetCurrentContext(previous);
}

ImmediateGuiContext* ImmediateGuiContext::current() {
    if (!ImGui::GetCurrentContext()) return nullptr;
    auto* context = static_cast<ImmediateGuiContext*>(ImGui::GetIO().UserData);
    return context && context->frameOpen_ ? context : nullptr;
}

void ImmediateGuiContext::beginFrame(const Input* input, int width, int height, float deltaTime) {
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    height_ = std::max(height, 1);
    io.DisplaySize = ImVec2(static_cast<float>(std::max(width, 1)), static_cast<float>(height_));
    // ImGui needs time to pass; a paused game (frame time 0) still gets a GUI.
    io.DeltaTime = std::max(deltaTime, 1.0f / 1000.0f);
    if (input) {
        const Vec2 pointer = input->pointerPosition();
        io.MousePos = ImVec2(pointer.x, static_cast<float>(height_) - pointer.y);
        io.MouseDown[0] = input->rawPointerHeld(0) || input->rawPointerPressed(0);
        io.MouseDown[1] = input->rawPointerHeld(1) || input->rawPointerPressed(1);
        feedKeys(io, *input);
    } else {
        io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
        io.MouseDown[0] = io.MouseDown[1] = false;
    }

    bakeWantedSizes();
    ImGui::NewFrame();
    // One invisible window over the whole screen holds everything the components draw.
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(io.DisplaySize);
    constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                        ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                        ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing |
                                        ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoScrollWithMouse;
    ImGui::Begin("##immediate", nullptr, kFlags);
    skin = ImmediateSkin{};
    controlCount_ = 0;
    controls_.clear();
    frameOpen_ = true;
}

void ImmediateGuiContext::endFrame(UiDrawList& out) {
    if (!frameOpen_) return;
    ImGui::SetCurrentContext(context_);
    ImGui::End();
    ImGui::Render();
    frameOpen_ = false;
    previousControls_.swap(controls_);
    appendDrawData(out);
}

bool ImmediateGuiContext::controlAt(Vec2 position) const {
    const Vec2 topLeft{position.x, static_cast<float>(height_) - position.y};
    return std::any_of(previousControls_.begin(), previousControls_.end(),
                       [&](const Rect& rect) { return UiLayout::contains(rect, topLeft); });
}

void ImmediateGuiContext::appendDrawData(UiDrawList& out) {
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data) return;
    const float height = static_cast<float>(height_);
    for (int list = 0; list < data->CmdListsCount; ++list) {
        const ImDrawList& commands = *data->CmdLists[list];
        vertexScratch_.clear();
        for (const ImDrawVert& v : commands.VtxBuffer) {
            std::uint32_t color;
            std::memcpy(&color, &v.col, sizeof color);
            vertexScratch_.push_back({{v.pos.x, height - v.pos.y}, {v.uv.x, 1.0f - v.uv.y}, color, {0, 0}, kNoShape});
        }
        const std::uint32_t base = out.addVertices(vertexScratch_);
        for (const ImDrawCmd& command : commands.CmdBuffer) {
            if (command.UserCallback || command.ElemCount == 0) continue;
            indexScratch_.clear();
            for (unsigned i = 0; i < command.ElemCount; ++i)
                indexScratch_.push_back(commands.IdxBuffer[static_cast<int>(command.IdxOffset + i)] + command.VtxOffset);
            const ImVec4 clip = command.ClipRect;
            out.setClip(Rect{clip.x, height - clip.w, clip.z - clip.x, clip.w - clip.y});
            const TextureRef texture = command.TextureId == fontTexture_.get() ? fontTexture_ : TextureRef{};
            out.addIndices(indexScratch_, base, texture);
        }
    }
    out.setClip(std::nullopt);
}

}  // namespace engine
