#pragma once

#include <string>

#include <GLES3/gl3.h>

/// A linked pair of shaders. Throws with the compiler's message when they are wrong.
class GlProgram {
public:
    /// The sources leave out the version and precision lines.
    GlProgram(const std::string& vertexSource, const std::string& fragmentSource);
    ~GlProgram() { glDeleteProgram(program); }
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(program); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program, name); }

private:
    GLuint program;
};
