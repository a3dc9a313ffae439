/*
 * Joins a vertex and a fragment shader into one program, checking each stage as it is compiled and
 * then the link, so that the first failure ends the construction with the driver's log in the
 * exception.
 */
#include "engine/render/gl/GlProgram.h"

#include <array>
#include <stdexcept>

namespace {

// Software renderers are faster at full precision, since they would have to convert.
constexpr const char* preamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";

// Serves shaders and programs alike, as their query and log functions have the same signatures. A
// log longer than 1023 characters is cut.
void Check(GLuint object, GLenum status, decltype(glGetShaderiv) query, decltype(glGetShaderInfoLog) readLog) {
    GLint succeeded = GL_FALSE;
    query(object, status, &succeeded);
    if (succeeded) return;
    std::array<char, 1024> log{};
    readLog(object, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("a shader does not build: ") + log.data());
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    // The preamble goes first, because GLSL takes a version line only at the start.
    const std::array texts{preamble, source.c_str()};
    glShaderSource(shader, texts.size(), texts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on with the program.
    Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

}  // namespace

GlProgram::GlProgram(const std::string& vertexSource, const std::string& fragmentSource) : program(glCreateProgram()) {
    Attach(program, GL_VERTEX_SHADER, vertexSource);
    Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    Check(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}
