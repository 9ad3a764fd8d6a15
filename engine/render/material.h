#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

// How a surface is drawn: a shader by name, a colour, a main texture with offset and scale, and
// named vector and float properties (the bending shader reads the vector "_QOffset"). One material
// may be shared by many renderers; a change shows on all of them.
class Material {
public:
    explicit Material(std::string shader = "lit") : shader_(std::move(shader)) {}

    const std::string& shader() const { return shader_; }
    void setShader(std::string shader) { shader_ = std::move(shader); }

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    const TextureRef& mainTexture() const { return mainTexture_; }
    void setMainTexture(TextureRef texture) { mainTexture_ = std::move(texture); }
    Vec2 mainTextureOffset() const { return mainTextureOffset_; }
    void setMainTextureOffset(Vec2 offset) { mainTextureOffset_ = offset; }
    Vec2 mainTextureScale() const { return mainTextureScale_; }
    void setMainTextureScale(Vec2 scale) { mainTextureScale_ = scale; }

    void setVector(std::string_view name, Vec4 value) { vectors_[std::string(name)] = value; }
    Vec4 vector(std::string_view name) const {
        const auto found = vectors_.find(name);
        return found == vectors_.end() ? Vec4(0) : found->second;
    }
    void setFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
    float floatValue(std::string_view name) const {
        const auto found = floats_.find(name);
        return found == floats_.end() ? 0.0f : found->second;
    }
    const std::map<std::string, Vec4, std::less<>>& vectors() const { return vectors_; }
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }

    // Drawn after the opaque surfaces with alpha blending, or added to the picture.
    enum class Blend { Opaque, Transparent, Additive };
    Blend blend = Blend::Opaque;

private:
    std::string shader_;
    Color color_{1, 1, 1, 1};
    TextureRef mainTexture_;
    Vec2 mainTextureOffset_{0, 0};
    Vec2 mainTextureScale_{1, 1};
    std::map<std::string, Vec4, std::less<>> vectors_;
    std::map<std::string, float, std::less<>> floats_;
};

using MaterialRef = std::shared_ptr<Material>;

}  // namespace engine
