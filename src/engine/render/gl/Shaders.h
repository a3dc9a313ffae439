#pragma once

/// GLSL sources, without their version line.
namespace Shaders {

/// With ECHO defined, a shape can read its texture a second time, `echo` higher up in it, within the rows that hold
/// what it reads. With EVEN defined, each triangle takes the colours of one of its corners, which a software renderer
/// then need not set up anew for interpolating across every triangle.
inline constexpr const char* spriteVertex = R"(
uniform vec4 toClip;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerMultiply;
layout(location = 3) in vec4 cornerAdd;
out vec2 uv;
#ifdef EVEN
flat out vec4 multiply;
flat out vec4 add;
#else
out vec4 multiply;
out vec4 add;
#endif
#ifdef ECHO
layout(location = 4) in float cornerEcho;
layout(location = 5) in vec2 cornerSpan;
out vec2 echoUv;
flat out float echoed;
flat out vec2 span;
#endif

void main() {
    uv = cornerUv;
    multiply = cornerMultiply;
    add = vec4(cornerAdd.rgb, cornerAdd.a * 255.0);
    gl_Position = vec4(position * toClip.xy + toClip.zw, 0.0, 1.0);
#ifdef ECHO
    echoUv = cornerUv - vec2(0.0, cornerEcho);
    echoed = cornerEcho != 0.0 ? 1.0 : 0.0;
    span = cornerEcho != 0.0 ? cornerSpan : vec2(-2.0, 2.0);
#endif
})";

/// Needs TEXTURES defined. The bias keeps a mipmap until it is shrunk to about half, where it would start to shimmer.
inline constexpr const char* spriteFragment = R"(
uniform sampler2D textures[TEXTURES];
in vec2 uv;
in vec4 multiply;
in vec4 add;
out vec4 color;

#define PICK(i) texel = mix(texel, texture(textures[i], uv, -0.6), bvec4(add.a > float(i) + 0.5));

void main() {
    vec4 texel = vec4(1.0);
    PICK(0)
#if TEXTURES > 1
    PICK(1)
#endif
#if TEXTURES > 2
    PICK(2)
#endif
    color = texel * multiply + vec4(add.rgb * texel.a, 0.0);
})";

/// The same, for one texture and shapes that each have one colour.
inline constexpr const char* evenFragment = R"(
uniform sampler2D textures[1];
in vec2 uv;
flat in vec4 multiply;
flat in vec4 add;
out vec4 color;

void main() {
    vec4 texel = texture(textures[0], uv, -0.6);
    color = texel * multiply + vec4(add.rgb * texel.a, 0.0);
})";

/// The same, for one texture that nothing tints.
inline constexpr const char* plainFragment = R"(
uniform sampler2D textures[1];
in vec2 uv;
out vec4 color;

void main() {
    color = texture(textures[0], uv, -0.6);
})";

/// The same, for shapes without texture, which a software renderer then fills without sampling anything.
inline constexpr const char* colourFragment = R"(
in vec4 multiply;
in vec4 add;
out vec4 color;

void main() {
    color = multiply + vec4(add.rgb, 0.0);
})";

/// A texture of coverage, or plain white, and for a shape with an echo that coverage again, the echo under the first in
/// the same colour, as two sprites drawn one after the other would leave them: over a pixel each covers a share of
/// what the other leaves.
inline constexpr const char* echoFragment = R"(
uniform sampler2D textures[1];
in vec2 uv;
in vec2 echoUv;
flat in float echoed;
flat in vec2 span;
in vec4 multiply;
in vec4 add;
out vec4 color;

void main() {
    float near = mix(1.0, texture(textures[0], vec2(uv.x, min(uv.y, span.y)), -0.6).a, float(add.a > 0.5));
    float far = texture(textures[0], vec2(echoUv.x, max(echoUv.y, span.x)), -0.6).a * echoed;
    color = (multiply + vec4(add.rgb, 0.0)) * (near + far - multiply.a * near * far);
})";

/// For shapes given in pixels from the bottom left of the target: `offset` is from the ring's centre, and `uv` where
/// the picture holds the pixel.
inline constexpr const char* shockwaveVertex = R"(
uniform vec4 toClip;
uniform vec2 centre;
uniform vec4 toPicture;
layout(location = 0) in vec2 position;
out vec2 offset;
out vec2 uv;

void main() {
    offset = position - centre;
    uv = position * toPicture.xy + toPicture.zw;
    gl_Position = vec4(position * toClip.xy + toClip.zw, 0.0, 1.0);
})";

/// A ring that bends the picture like a lens and weakens as it grows, in pixels: `middle` is the radius of its crest,
/// `perWidth` one over its half width, `least` the radius that the pixels nearer its centre are bent as if at, and
/// `pull` turns an offset, at the full bend, into a step in the picture. Needs GLEAM defined.
inline constexpr const char* shockwaveFragment = R"(
uniform sampler2D picture;
uniform float middle;
uniform float perWidth;
uniform float fade;
uniform float least;
uniform vec2 pull;
in vec2 offset;
in vec2 uv;
out vec4 color;

void main() {
    float squared = max(dot(offset, offset), least * least);
    float inverse = inversesqrt(squared);
    float across = clamp((squared * inverse - middle) * perWidth, -1.0, 1.0);
    float crest = 1.0 - across * across;
    float strength = crest * crest * fade;
    color = texture(picture, uv - offset * (inverse * across * strength) * pull);
    color.rgb += strength * GLEAM * color.a;
})";

}  // namespace Shaders
