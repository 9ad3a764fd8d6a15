#pragma once
#include <GLES3/gl3.h>

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine_module.h"
#include "engine/core/math.h"
#include "engine/render/font_atlas.h"
#include "engine/render/gl_name.h"
#include "engine/render/gpu_resources.h"
#include "engine/render/lit_parameters.h"
#include "engine/render/render_overlay.h"
#include "engine/render/render_queue.h"
#include "engine/render/scene_lighting.h"
#include "engine/render/shader_library.h"
#include "engine/render/text_mesh_cache.h"

namespace engine {

class Camera;
class Engine;
class MeshRenderer;
class ParticleEmitter;
class TextMesh;
class Window;

// Draws the world in the render phase of the frame: every enabled camera in order of depth, each
// into its viewport with its clear mode and layer mask; mesh renderers with their materials, 3D
// texts and particle effects; then the overlays (UI) in the order they were added. Under an opaque
// layer the first overlay lays over the whole screen, the world draws no pixel; under see-through
// ones it is drawn veiled, and they are not drawn. Provides the
// scene's lighting as a service unless one is provided already, and saves requested frames as PNG.
class Renderer : public EngineModule {
public:
    struct Stats {
        int drawCalls = 0;         // all of the frame's, the overlays' included
        int overlayDrawCalls = 0;  // of which the overlays made
        int instances = 0;
        int cameras = 0;
        bool worldHidden = false;  // an overlay covered the whole screen: the world drew no pixel
        bool worldVeiled = false;  // an overlay's see-through layer veiled it, and was not drawn
    };

    Renderer(Engine& engine, Window& window);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void addOverlay(RenderOverlay& overlay);
    void removeOverlay(RenderOverlay& overlay);
    // Saves the picture of a frame (frame 1 is the first the engine runs) to a PNG file.
    void requestScreenshot(std::int64_t frame, std::filesystem::path file);
    // Why a requested screenshot was not written (the run was ended then), or nothing.
    const std::optional<std::string>& screenshotFailure() const { return screenshotFailure_; }

    // What the last frame cost.
    const Stats& stats() const { return stats_; }
    SceneLighting& ownLighting() { return lighting_; }

    void render(Engine& engine) override;
    void endFrame(Engine& engine) override;
    void shutdown(Engine& engine) override;

private:
    struct Scene {
        std::vector<Camera*> cameras;
        std::vector<MeshRenderer*> renderers;
        std::vector<TextMesh*> texts;
        std::vector<ParticleEmitter*> emitters;
    };
    struct Pass {
        Mat4 view;
        Mat4 projection;
        float nearClip;
        float farClip;
        std::uint32_t mask;
    };

    void gather(Engine& engine);
    ScreenCover askCover(Engine& engine, int width, int height) const;
    void resetState(int width, int height);
    void drawCamera(const Camera& camera, int width, int height, const LitParameters& lit);
    bool beginViewport(const Camera& camera, int width, int height, float& aspect) const;
    static Pass passFor(const Camera& camera, float aspect);
    void queueScene(const Pass& pass);
    void queue(const Pass& pass, const MeshRef& mesh, const Material& material, const Mat4& model, int layer);
    void drawBatches(const std::vector<RenderQueue::Batch>& batches, const Pass& pass, const LitParameters& lit);
    void uploadInstances(const RenderQueue::Batch& batch);
    void preparePass(const ShaderProgram& program, const Pass& pass, const LitParameters& lit) const;
    void applyMaterial(ShaderProgram& program, const Material& material, const LitParameters& lit);
    static void applyBlend(Material::Blend blend);
    const FontAtlasRef& font(bool bold) const { return bold ? boldFont_ : regularFont_; }
    void startFontBakes();
    void takeFonts();
    void listenToContext();
    void drawOverlays(Engine& engine, int width, int height);
    void saveScreenshots(Engine& engine);
    void releaseGl();
    void dropGl();

    Engine& engine_;
    Window& window_;
    SceneLighting lighting_;
    ShaderLibrary shaders_;
    GpuResources resources_;
    TextMeshCache texts_;
    RenderQueue queue_;
    Scene scene_;
    Stats stats_;
    ScreenCover cover_;  // this frame's
    std::vector<RenderOverlay*> overlays_;
    std::vector<std::pair<std::int64_t, std::filesystem::path>> screenshots_;
    std::shared_future<FontAtlasRef> regularBake_;
    std::shared_future<FontAtlasRef> boldBake_;
    FontAtlasRef regularFont_;
    FontAtlasRef boldFont_;
    bool fontsTaken_ = false;
    int contextLostListener_ = -1;
    int contextRestoredListener_ = -1;
    GlBuffer instanceBuffer_;
    std::size_t instanceCapacity_ = 0;  // bytes
    std::uint64_t passNumber_ = 0;
    bool released_ = false;
    std::optional<std::string> screenshotFailure_;
};

}  // namespace engine
