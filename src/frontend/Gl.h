// The OpenGL entry points the front ends draw with, and the few differences between desktop
// OpenGL 3.3 core (through GLVND's libOpenGL) and OpenGL ES 3.0 (WebGL 2 in the browser). The
// drawing code is the same for both; whatever differs is decided here.
#pragma once

#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#define VARENDA_GLES 1
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>
#endif

namespace varenda::frontend::gl {

#if defined(VARENDA_GLES)
/// The first lines of every shader: GLSL ES 3.00 needs its precisions stated.
inline constexpr const char* kShaderHeader = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
/// The version line Dear ImGui's OpenGL backend builds its shaders with.
inline constexpr const char* kImGuiShaderVersion = "#version 300 es";
#else
inline constexpr const char* kShaderHeader = "#version 330 core\n";
inline constexpr const char* kImGuiShaderVersion = "#version 330 core";
#endif

}  // namespace varenda::frontend::gl
