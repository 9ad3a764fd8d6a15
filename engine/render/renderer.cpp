#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/engine.h"
#include "engine/core/frame_trace.h"
#include "engine/core/heap_allocations.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/screenshot.h"
#include "engine/render/text_mesh.h"
#include "engine/render/window.h"

namespace engine {
namespace {

// Glyphs are baked large enough that a 3D text filling a good part of the screen stays sharp.
constexpr float kTextBakeSize = 64;

bool layerDrawn(std::uint32_t mask, int layer) { return layer >= 0 && layer < 32 && (mask >> layer) & 1u; }

float largestScale(const Mat4& model) {
    return std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
}

void setUniform(GLint location, const Mat4& value) {
    if (location >= 0) glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}
void setUniform(GLint location, Vec4 value) {
    if (location >= 0) glUniform4fv(location, 1, glm::value_ptr(value));
}
void setUniform(GLint location, Vec3 value) {
    if (location >= 0) glUniform3fv(location, 1, glm::value_ptr(value));
}

}  // namespace

Renderer::Renderer(Engine& engine, Window& window)
    : engine_(engine), window_(window), shaders_("shaders", engine.log()) {
    if (!engine.findService<SceneLighting>()) engine.provide<SceneLighting>(lighting_);
    shaders_.setTrace(engine.findService<FrameTrace>());
    if (window_.hasGl()) instanceBuffer_ = GlBuffer::generate();
    startFontBakes();
    listenToContext();
}

Renderer::~Renderer() {
    if (engine_.findService<SceneLighting>() == &lighting_) engine_.withdraw<SceneLighting>();
    window_.glEvents().lost.remove(contextLostListener_);
    window_.glEvents().restored.remove(contextRestoredListener_);
    releaseGl();
}

// Everything the renderer keeps in the GL is made again on demand (shaders, meshes, textures,
// particle buffers), except the instance buffer, which every pass expects to exist.
void Renderer::listenToContext() {
    contextLostListener_ = window_.glEvents().lost.add([this] { dropGl(); });
    contextRestoredListener_ = window_.glEvents().restored.add([this] {
        if (!released_) instanceBuffer_ = GlBuffer::generate();
    });
}

void Renderer::addOverlay(RenderOverlay& overlay) { overlays_.push_back(&overlay); }

void Renderer::removeOverlay(RenderOverlay& overlay) { std::erase(overlays_, &overlay); }

void Renderer::requestScreenshot(std::int64_t frame, std::filesystem::path file) {
    screenshots_.emplace_back(frame, std::move(file));
}

void Renderer::render(Engine& engine) {
    stats_ = {};
    if (!window_.hasGl() || released_) return;
    const int width = engine.screen().width(), height = engine.screen().height();
    const SceneLighting* provided = engine.findService<SceneLighting>();
    const SceneLighting& lighting = provided ? *provided : lighting_;

    gather(engine);
    if (!scene_.texts.empty() || engine.time().frameCount() > 1) takeFonts();
    cover_ = askCover(engine, width, height);
    const LitParameters lit = LitParameters::of(lighting, cover_.veil);
    resetState(width, height);
    stats_.worldHidden = cover_.hidesWorld;
    stats_.worldVeiled = cover_.veil.any();
    for (const Camera* camera : scene_.cameras) drawCamera(*camera, width, height, lit);
    glDisable(GL_SCISSOR_TEST);
    stats_.cameras = static_cast<int>(scene_.cameras.size());

    texts_.forgetUnusedSince(static_cast<std::uint64_t>(engine.time().frameCount()));
    resources_.collect();
    // The first frame shows as soon as it can; the shaders it did not need follow one a frame
    // while the splash is up.
    if (engine.time().frameCount() > 1) shaders_.buildNext();
    engine.phases().mark(FramePhases::Phase::Ui);
    drawOverlays(engine, width, height);
}

void Renderer::gather(Engine& engine) {
    scene_.cameras.clear();
    scene_.renderers.clear();
    scene_.texts.clear();
    scene_.emitters.clear();
    engine.world().forEachLiveComponent([this](Component& component) {
        if (auto* camera = dynamic_cast<Camera*>(&component))
            scene_.cameras.push_back(camera);
        else if (auto* renderer = dynamic_cast<MeshRenderer*>(&component))
            scene_.renderers.push_back(renderer);
        else if (auto* text = dynamic_cast<TextMesh*>(&component))
            scene_.texts.push_back(text);
        else if (auto* emitter = dynamic_cast<ParticleEmitter*>(&component))
            scene_.emitters.push_back(emitter);
    });
    // By depth, ties in creation order: an insertion sort, stable without allocating, and there
    // are only ever a few cameras.
    const auto byDepth = [](const Camera* a, const Camera* b) { return a->depth < b->depth; };
    for (auto camera = scene_.cameras.begin(); camera != scene_.cameras.end(); ++camera)
        std::rotate(std::upper_bound(scene_.cameras.begin(), camera, *camera, byDepth), camera, camera + 1);
}

ScreenCover Renderer::askCover(Engine& engine, int width, int height) const {
    return overlays_.empty() ? ScreenCover{} : overlays_.front()->cover(engine, width, height);
}

void Renderer::resetState(int width, int height) {
    // Overlays are free to leave any state behind; every frame starts from the same one.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    // Screen areas that no camera covers show black, not the last frame.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Left-handed world, camera looking along +z: front faces wind clockwise on screen.
    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
}

bool Renderer::beginViewport(const Camera& camera, int width, int height, float& aspect) const {
    const Rect& fraction = camera.viewport;
    const float left = std::clamp(fraction.x, 0.0f, 1.0f), bottom = std::clamp(fraction.y, 0.0f, 1.0f);
    const float right = std::clamp(fraction.x + fraction.width, 0.0f, 1.0f);
    const float top = std::clamp(fraction.y + fraction.height, 0.0f, 1.0f);
    const int x = static_cast<int>(std::lround(left * width)), y = static_cast<int>(std::lround(bottom * height));
    const int w = static_cast<int>(std::lround(right * width)) - x, h = static_cast<int>(std::lround(top * height)) - y;
    if (w <= 0 || h <= 0) return false;
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    aspect = static_cast<float>(w) / static_cast<float>(h);
    return true;
}

Renderer::Pass Renderer::passFor(const Camera& camera, float aspect) {
    const Transform& transform = camera.transform();
    const Mat4 cameraToWorld = glm::translate(Mat4(1), transform.position()) * glm::mat4_cast(transform.rotation());
    const float nearClip = std::max(camera.nearClip, 1e-4f);
    const float farClip = std::max(camera.farClip, nearClip + 1e-3f);
    Mat4 projection;
    if (camera.projection == Camera::Projection::Orthographic) {
        const float halfHeight = camera.orthographicSize, halfWidth = halfHeight * aspect;
        projection = glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClip, farClip);
    } else {
        const float fieldOfView = std::clamp(camera.fieldOfView, 0.01f, 179.0f) * Math::kDegToRad;
        projection = glm::perspectiveLH_NO(fieldOfView, aspect, nearClip, farClip);
    }
    return {glm::inverse(cameraToWorld), projection, nearClip, farClip, camera.cullingMask};
}

void Renderer::drawCamera(const Camera& camera, int width, int height, const LitParameters& lit) {
    float aspect = 1;
    if (!beginViewport(camera, width, height, aspect)) return;
    glEnable(GL_SCISSOR_TEST);
    // Under a cover that hides the world, the world is still drawn, into one pixel: its drawing
    // states stay made in the driver (the splash's warm-up relies on it, and nothing new is made
    // when the cover goes), while its pixels, the rasteriser's cost, are left out.
    if (cover_.hidesWorld) glScissor(0, 0, 1, 1);
    glDepthMask(GL_TRUE);
    if (camera.clear == Camera::Clear::SolidColor) {
        const Color color = lit.veiled(camera.clearColor);
        glClearColor(color.x, color.y, color.z, color.w);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clear == Camera::Clear::DepthOnly) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    if (!cover_.hidesWorld) glDisable(GL_SCISSOR_TEST);

    const Pass pass = passFor(camera, aspect);
    ++passNumber_;
    queue_.clear();
    queueScene(pass);
    queue_.finish();
    if (queue_.instances().empty()) return;

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    drawBatches(queue_.opaque(), pass, lit);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    drawBatches(queue_.blended(), pass, lit);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void Renderer::queueScene(const Pass& pass) {
    for (const MeshRenderer* renderer : scene_.renderers) {
        if (!renderer->mesh() || !renderer->material()) continue;
        queue(pass, renderer->mesh(), *renderer->material(), renderer->transform().localToWorld(),
              renderer->object().layer());
    }
    const auto frame = static_cast<std::uint64_t>(engine_.time().frameCount());
    for (TextMesh* text : scene_.texts) {
        const FontAtlasRef& atlas = font(text->bold);
        if (!atlas || text->text().empty()) continue;
        const TextMeshCache::Entry& entry = texts_.update(*text, atlas, frame);
        const float unitsPerPixel = text->characterSize / atlas->lineHeight();
        const Mat4 model = glm::scale(text->transform().localToWorld(), Vec3(unitsPerPixel, unitsPerPixel, 1));
        queue(pass, entry.mesh, *entry.material, model, text->object().layer());
    }
    for (const ParticleEmitter* emitter : scene_.emitters) {
        if (emitter->particles().empty()) continue;
        queue(pass, emitter->mesh(), *emitter->material(), emitter->meshToWorld(), emitter->object().layer());
    }
}

void Renderer::queue(const Pass& pass, const MeshRef& mesh, const Material& material, const Mat4& model, int layer) {
    if (!layerDrawn(pass.mask, layer) || mesh->indices().empty()) return;
    ShaderProgram* program = shaders_.find(material.shader(), material.mainTexture() != nullptr);
    if (!program) return;
    const GpuMesh& gpu = resources_.mesh(mesh);
    // Only the distance along the view axis decides: the bending shader moves vertices sideways
    // and up or down, never nearer or farther, so this test stays true for bent geometry.
    const float depth = (pass.view * model * Vec4(gpu.boundsCenter(), 1)).z;
    const float reach = gpu.boundsRadius() * largestScale(model);
    if (depth + reach < pass.nearClip || depth - reach > pass.farClip) return;
    queue_.add({&mesh, &material, program, model, depth});
}

void Renderer::drawBatches(const std::vector<RenderQueue::Batch>& batches, const Pass& pass,
                           const LitParameters& lit) {
    const ShaderProgram* currentProgram = nullptr;
    const Material* currentMaterial = nullptr;
    for (const RenderQueue::Batch& batch : batches) {
        if (batch.program != currentProgram) {
            batch.program->use();
            if (batch.program->preparedPass != passNumber_) preparePass(*batch.program, pass, lit);
            batch.program->preparedPass = passNumber_;
            currentProgram = batch.program;
            currentMaterial = nullptr;
        }
        if (batch.material != currentMaterial) {
            applyMaterial(*batch.program, *batch.material, lit);
            currentMaterial = batch.material;
        }
        const GpuMesh& gpu = resources_.mesh(*batch.mesh);
        uploadInstances(batch);
        gpu.bind(instanceBuffer_.get());
        gpu.draw(static_cast<GLsizei>(batch.instanceCount));
        ++stats_.drawCalls;
        stats_.instances += static_cast<int>(batch.instanceCount);
    }
}

// Each batch's model matrices go to the start of the buffer, in storage of their own: the GL
// driver makes its vertex program for where the per-instance attributes begin in their buffer, so
// with every batch at its own place in one buffer, a batch whose instance count changed moved the
// ones after it, and the driver compiled again mid-run (a millisecond of a frame). Fresh storage
// for each batch keeps the draws already issued reading theirs; the size only grows, so the
// driver can hand the same blocks round.
void Renderer::uploadInstances(const RenderQueue::Batch& batch) {
    const std::size_t bytes = batch.instanceCount * sizeof(Mat4);
    instanceCapacity_ = std::max(instanceCapacity_, bytes);
    const HeapAllocations::Uncounted driverWork;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), queue_.instances().data() + batch.firstInstance);
}

void Renderer::preparePass(const ShaderProgram& program, const Pass& pass, const LitParameters& lit) const {
    setUniform(program.uniform("u_view"), pass.view);
    setUniform(program.uniform("u_projection"), pass.projection);
    setUniform(program.uniform("u_ambient"), lit.ambient);
    setUniform(program.uniform("u_lightDirection"), lit.lightDirection);
    setUniform(program.uniform("u_lightColor"), lit.light);
    setUniform(program.uniform("u_fogColor"), lit.fogColor);
    setUniform(program.uniform("u_fog"), lit.fog);
}

void Renderer::applyMaterial(ShaderProgram& program, const Material& material, const LitParameters& lit) {
    setUniform(program.uniform("u_color"), material.color());
    setUniform(program.uniform("u_veil"), lit.shaderVeil(material.blend == Material::Blend::Additive));
    const Vec2 scale = material.mainTextureScale(), offset = material.mainTextureOffset();
    setUniform(program.uniform("u_mainTextureTransform"), Vec4(scale, offset));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, resources_.texture(material.mainTexture()));
    if (const GLint sampler = program.uniform("u_mainTexture"); sampler >= 0) glUniform1i(sampler, 0);

    for (const GLint location : program.propertyVectors) glUniform4f(location, 0, 0, 0, 0);
    for (const GLint location : program.propertyFloats) glUniform1f(location, 0);
    program.propertyVectors.clear();
    program.propertyFloats.clear();
    for (const auto& [name, value] : material.vectors()) {
        if (const GLint location = program.uniform(name); location >= 0) {
            glUniform4fv(location, 1, glm::value_ptr(value));
            program.propertyVectors.push_back(location);
        }
    }
    for (const auto& [name, value] : material.floats()) {
        if (const GLint location = program.uniform(name); location >= 0) {
            glUniform1f(location, value);
            program.propertyFloats.push_back(location);
        }
    }
    applyBlend(material.blend);
}

void Renderer::applyBlend(Material::Blend blend) {
    if (blend == Material::Blend::Additive)
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// Baked from the start on threads of their own, and taken after the first frame or by the first
// frame with a 3D text, whichever comes first: a bake in the middle of a run would be a hitch, and
// the first frame, which shows as soon as it can, has no 3D text to wait for.
void Renderer::startFontBakes() {
    const std::filesystem::path folder = "fonts";
    regularBake_ = std::async(std::launch::async, FontAtlas::load, folder / "DejaVuSans.ttf", kTextBakeSize).share();
    boldBake_ = std::async(std::launch::async, FontAtlas::load, folder / "DejaVuSans-Bold.ttf", kTextBakeSize).share();
}

void Renderer::takeFonts() {
    if (fontsTaken_) return;
    fontsTaken_ = true;
    regularFont_ = regularBake_.get();
    boldFont_ = boldBake_.get();
    if (!regularFont_) engine_.log().engine("the font DejaVuSans.ttf cannot be read; 3D texts are not drawn");
    if (!boldFont_) boldFont_ = regularFont_;
}

void Renderer::drawOverlays(Engine& engine, int width, int height) {
    glBindVertexArray(0);
    glUseProgram(0);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    for (RenderOverlay* overlay : overlays_) stats_.overlayDrawCalls += overlay->drawOverlay(engine, width, height);
    stats_.drawCalls += stats_.overlayDrawCalls;
}

void Renderer::endFrame(Engine& engine) { saveScreenshots(engine); }

// A screenshot that was asked for and not written ends the run: whoever asked relies on the file.
void Renderer::saveScreenshots(Engine& engine) {
    const std::int64_t frame = engine.time().frameCount();
    for (const auto& [wanted, file] : screenshots_) {
        if (wanted != frame) continue;
        const std::optional<std::string> problem =
            window_.hasGl() ? Screenshot::savePng(file, engine.screen().width(), engine.screen().height())
                            : std::optional<std::string>("nothing is drawn without OpenGL");
        if (!problem) continue;
        const std::string failure = "cannot save frame " + std::to_string(frame) + " to " + file.string() + " (" +
                                    *problem + ")";
        engine.log().engine(failure + "; the run ends");
        if (!screenshotFailure_) screenshotFailure_ = failure;
        engine.requestQuit();
    }
}

void Renderer::shutdown(Engine&) { releaseGl(); }

void Renderer::releaseGl() {
    if (released_) return;
    released_ = true;
    if (!window_.hasGl()) return;
    window_.makeCurrent();
    dropGl();
}

void Renderer::dropGl() {
    shaders_.clear();
    resources_.clear();
    instanceBuffer_.reset();
}

}  // namespace engine
