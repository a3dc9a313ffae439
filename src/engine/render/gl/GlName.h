#pragma once

#include <GLES3/gl3.h>

/// Owns one GL object, of a kind that a pair such as glGenBuffers and glDeleteBuffers makes and frees.
template <auto generate, auto release>
class GlName {
public:
    GlName() { generate(1, &name); }
    ~GlName() { release(1, &name); }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlSampler = GlName<glGenSamplers, glDeleteSamplers>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;
