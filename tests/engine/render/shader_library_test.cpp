#include <fstream>

#include "engine/render/shader_library.h"
#include "tests/engine/render/fixture.h"

namespace engine {
namespace {

using RenderShaderLibrary = RenderTest;

void write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

constexpr const char* kVertex = "#version 300 es\nvoid main() { gl_Position = vec4(0.0); }\n";

// "surface" reads a texture unless UNTEXTURED is defined; "plain" reads none.
void writeSurfaceAndPlain(const std::filesystem::path& folder) {
    write(folder / "surface.vert", kVertex);
    write(folder / "surface.frag",
          "#version 300 es\nprecision mediump float;\nuniform sampler2D t;\nout vec4 c;\n"
          "void main() {\n#ifdef UNTEXTURED\n c = vec4(1.0);\n#else\n c = texture(t, vec2(0.5));\n#endif\n}\n");
    write(folder / "plain.vert", kVertex);
    write(folder / "plain.frag", "#version 300 es\nprecision mediump float;\nout vec4 c;\nvoid main() { c = vec4(1.0); }\n");
}

// Shaders are built ahead, one per call, so that none compiles when it is first drawn with; a
// broken one is reported once and the rest still get built.
TEST_F(RenderShaderLibrary, BuildsEveryShaderOfTheFolderAheadOneAtATime) {
    const std::string vertex = kVertex;
    const std::string fragment =
        "#version 300 es\nprecision mediump float;\nout vec4 c;\nvoid main() { c = vec4(1.0); }\n";
    write(folder_ / "flat.vert", vertex);
    write(folder_ / "flat.frag", fragment);
    write(folder_ / "broken.vert", vertex);
    write(folder_ / "broken.frag", "#version 300 es\nnot a shader\n");
    write(folder_ / "alone.vert", vertex);  // no fragment stage: not a shader
    write(folder_ / "part.glsl", "// included by others\n");

    ShaderLibrary shaders(folder_, engine().log());
    ASSERT_NE(shaders.find("flat"), nullptr);
    const std::size_t logged = log_.size();
    EXPECT_TRUE(shaders.buildNext());
    EXPECT_TRUE(shaders.built("broken"));
    EXPECT_FALSE(shaders.buildNext()) << "flat was built already, alone is no shader";
    EXPECT_FALSE(shaders.built("alone"));
    ASSERT_EQ(log_.size(), logged + 1);
    EXPECT_TRUE(log_.back().starts_with("[engine] the shader \"broken\" cannot be used")) << log_.back();
}

// A shader whose sources mention UNTEXTURED is built a second time with it defined, in the same
// step, for materials without a texture; any other shader serves both.
TEST_F(RenderShaderLibrary, BuildsAnUntexturedShaderWhereTheSourcesHaveOne) {
    writeSurfaceAndPlain(folder_);

    ShaderLibrary shaders(folder_, engine().log());
    while (shaders.buildNext()) {
    }
    ShaderProgram* textured = shaders.find("surface");
    ShaderProgram* untextured = shaders.find("surface", false);
    ASSERT_NE(textured, nullptr);
    ASSERT_NE(untextured, nullptr);
    EXPECT_NE(textured, untextured);
    EXPECT_GE(textured->uniform("t"), 0);
    EXPECT_EQ(untextured->uniform("t"), -1) << "the untextured build reads no texture";
    EXPECT_EQ(shaders.find("plain", false), shaders.find("plain"));
    EXPECT_TRUE(log_.empty()) << log_.front();
}

// Where the folder lists its builds, only those are made ahead; any other is made when first
// drawn with, once, and said in the log. A line that names no build is reported and left out.
TEST_F(RenderShaderLibrary, MakesOnlyTheListedBuildsAheadAndAnyOtherWhenFirstDrawnWith) {
    writeSurfaceAndPlain(folder_);
    write(folder_ / "unused.vert", kVertex);
    write(folder_ / "unused.frag", "#version 300 es\nprecision mediump float;\nout vec4 c;\nvoid main() { c = vec4(0.0); }\n");
    write(folder_ / "builds.txt", "# made ahead\nsurface untextured\n\nplain  # any material\nplain sideways\n");

    ShaderLibrary shaders(folder_, engine().log());
    EXPECT_TRUE(shaders.buildNext());
    EXPECT_TRUE(shaders.buildNext());
    EXPECT_FALSE(shaders.buildNext());
    EXPECT_FALSE(shaders.built("unused"));
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_TRUE(log_[0].ends_with("builds.txt line 5 is not a shader build: plain sideways")) << log_[0];

    ShaderProgram* untextured = shaders.find("surface", false);
    ASSERT_NE(untextured, nullptr);
    EXPECT_EQ(shaders.find("plain", false), shaders.find("plain"));
    EXPECT_EQ(log_.size(), 1u) << "made ahead: " << log_.back();

    ShaderProgram* textured = shaders.find("surface");
    ASSERT_NE(textured, nullptr);
    EXPECT_NE(textured, untextured);
    EXPECT_EQ(shaders.find("surface"), textured);
    ASSERT_EQ(log_.size(), 2u);
    EXPECT_EQ(log_[1], "[engine] the shader \"surface\" (textured) is not among the builds made ahead; it is built "
                       "now, when first drawn with");
}

// The game's own list: each of its builds compiles (a frame's worth each), named as the renderer
// names their folder: below the asset root, wherever the program was started. The textured
// builds it leaves out compile too, for a material that one day asks for one.
TEST_F(RenderShaderLibrary, TheGamesShadersAllBuild) {
    ShaderLibrary shaders("shaders", engine().log());
    int builds = 0;
    while (shaders.buildNext()) ++builds;
    EXPECT_EQ(builds, 5);
    EXPECT_NE(shaders.find("text"), nullptr);
    for (const char* name : {"lit", "bend", "unlit", "particle"}) EXPECT_NE(shaders.find(name, false), nullptr) << name;
    EXPECT_TRUE(log_.empty()) << log_.front();

    for (const char* name : {"lit", "bend", "unlit", "particle"}) EXPECT_NE(shaders.find(name), nullptr) << name;
    EXPECT_EQ(log_.size(), 4u);
    for (const std::string& line : log_) EXPECT_TRUE(line.ends_with("when first drawn with")) << line;
}

}  // namespace
}  // namespace engine
