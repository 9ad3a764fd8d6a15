/*
 * Compiles a vertex and a fragment source, links them and records where the program's active
 * uniforms are. build() is the only way to an instance, since the constructor is private, so an
 * existing ShaderProgram has always linked. The first step that fails ends the build and describes
 * itself in `error`. A GL context must be current throughout.
 */
#include "engine/render/shader_program.h"

#include <vector>

namespace engine {
namespace {

// GL's length counts the terminating null and is 0 when there is no log, so the buffer gets at
// least one byte. The trailing nulls and line breaks are then cut: "bad" with a line break is
// reported as 5 and ends as 3 characters.
std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
              : glGetShaderInfoLog(object, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

// Answers an empty name on failure, with the stage put before the compiler's message.
GlShader compile(GLenum stage, const std::string& source, std::string& error) {
    GlShader shader(glCreateShader(stage));
    const char* text = source.c_str();
    // Null for the lengths makes GL read the text up to its terminating null.
    glShaderSource(shader.get(), 1, &text, nullptr);
    glCompileShader(shader.get());
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) return shader;
    error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + infoLog(shader.get(), false);
    return {};
}

}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::build(const std::string& vertexSource, const std::string& fragmentSource,
                                                    std::string& error) {
    const GlShader vertex = compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vertex) return nullptr;
    // Reached only once the vertex stage compiled, so errors in both stages show one at a time.
    const GlShader fragment = compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fragment) return nullptr;
    GlProgram program(glCreateProgram());
    glAttachShader(program.get(), vertex.get());
    glAttachShader(program.get(), fragment.get());
    glLinkProgram(program.get());
    GLint linked = GL_FALSE;
    glGetProgramiv(program.get(), GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        error = "link: " + infoLog(program.get(), true);
        return nullptr;
    }
    // The shaders go with their names here; a linked program keeps what it needs of them.
    return std::unique_ptr<ShaderProgram>(new ShaderProgram(std::move(program)));
}

// Asks GL for each uniform's location once, here, so that later lookups need only the map.
ShaderProgram::ShaderProgram(GlProgram linked) : program_(std::move(linked)) {
    const GLuint program = program_.get();
    GLint count = 0, longest = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    glGetProgramiv(program, GL_ACTIVE_UNIFORM_MAX_LENGTH, &longest);
    // The extra byte keeps the buffer from being empty when the program has no active uniforms and
    // the longest name is 0.
    std::vector<char> name(static_cast<std::size_t>(longest) + 1);
    for (GLint i = 0; i < count; ++i) {
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), static_cast<GLsizei>(name.size()), &length, &size, &type,
                           name.data());
        std::string uniformName(name.data(), static_cast<std::size_t>(length));
        // Arrays report their first element as "name[0]"; they are set by their plain name.
        if (const auto bracket = uniformName.find('['); bracket != std::string::npos) uniformName.resize(bracket);
        // A uniform inside a uniform block has no location and is stored as -1, the same answer
        // uniform() gives for an unknown name.
        uniforms_[uniformName] = glGetUniformLocation(program, uniformName.c_str());
    }
}

// GL silently ignores a value set at location -1, so callers may set a uniform without first
// checking that the shader uses it.
GLint ShaderProgram::uniform(std::string_view name) const {
    const auto found = uniforms_.find(name);
    return found == uniforms_.end() ? -1 : found->second;
}

}  // namespace engine
