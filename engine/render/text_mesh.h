#pragma once
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// Text drawn in the world as a flat mesh of glyphs in the object's x-y plane, read from behind
// (the reader looks along the object's forward axis). Drawn while the component is enabled.
class TextMesh : public Component {
public:
    enum class Alignment { Left, Center, Right };

    const std::string& text() const { return text_; }
    void setText(std::string text) {
        if (text == text_) return;
        text_ = std::move(text);
        ++version_;
    }
    // Height of a line in world units.
    float characterSize = 1;
    Color color{1, 1, 1, 1};
    Alignment alignment = Alignment::Left;
    bool bold = false;

    // Grows with every text change, so the renderer rebuilds only this mesh.
    std::uint64_t version() const { return version_; }

private:
    std::string text_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
