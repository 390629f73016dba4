/*
 * Turns the GLSL sources into linked programs once, in the constructor, and then only hands them
 * out. Each program passes through Build, which compiles two stages and links them, and then has
 * its uniform locations looked up. Failure travels as id 0 rather than as an exception, so lookup,
 * selection and deletion each test for it. Construction and destruction both issue GL calls, so
 * the context must be current for both.
 */
#include "engine/render/GlesShaderLibrary.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace holm {

namespace {

std::string InfoLog(GLuint object, bool program) {
  GLint length = 0;
  if (program)
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The length GL reports counts the terminating zero, so 1 also means an empty log.
  if (length <= 1) return "(no info log)";
  std::vector<char> text(length);
  if (program)
    glGetProgramInfoLog(object, length, nullptr, text.data());
  else
    glGetShaderInfoLog(object, length, nullptr, text.data());
  return std::string(text.data());
}

GLuint Compile(const std::string& name, GLenum stage, const std::string& source) {
  GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    Log::Error("Shader '{}' ({}) did not compile: {}", name, stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
               InfoLog(shader, false));
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GLuint GlesShaderLibrary::Build(const std::string& name, const std::string& vertex, const std::string& fragment) {
  const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertex);
  // The fragment stage is skipped once the vertex stage has failed, so the log shows just the
  // first failure.
  const GLuint fs = vs ? Compile(name, GL_FRAGMENT_SHADER, fragment) : 0;
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    return 0;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Attached shaders are only flagged for deletion here; GL frees them when the program goes, so
  // nothing else has to keep their ids.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    Log::Error("Shader '{}' did not link: {}", name, InfoLog(program, true));
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

GlesSurfaceProgram GlesShaderLibrary::Locate(GLuint id) {
  GlesSurfaceProgram p;
  p.id = id;
  // With id 0 every location keeps its default of -1.
  if (!id) return p;
  p.viewProjection = glGetUniformLocation(id, "uViewProjection");
  p.uvTransform = glGetUniformLocation(id, "uUvTransform");
  p.color = glGetUniformLocation(id, "uColor");
  p.texture = glGetUniformLocation(id, "uTexture");
  p.vertexColor = glGetUniformLocation(id, "uVertexColor");
  p.fogPlane = glGetUniformLocation(id, "uFogPlane");
  p.fogColor = glGetUniformLocation(id, "uFogColor");
  p.fog = glGetUniformLocation(id, "uFog");
  p.lightDirection = glGetUniformLocation(id, "uLightDirection");
  p.lightColor = glGetUniformLocation(id, "uLightColor");
  p.ambient = glGetUniformLocation(id, "uAmbient");
  p.doubleSided = glGetUniformLocation(id, "uDoubleSided");
  // glUniform1i writes to the program in use, so it must be bound first. The sampler then stays on
  // texture unit 0 for the program's life; variants without uTexture have location -1, which GL
  // ignores.
  glUseProgram(id);
  glUniform1i(p.texture, 0);
  return p;
}

std::string GlesShaderLibrary::WithDefine(const std::string& source, const char* define) {
  // GLSL ES needs #version ahead of everything else, so the define goes after the first newline. A
  // source with no newline comes back unchanged.
  const size_t line = source.find('\n');
  if (line == std::string::npos) return source;
  return source.substr(0, line + 1) + "#define " + define + "\n" + source.substr(line + 1);
}

GlesShaderLibrary::GlesShaderLibrary(const GlesShaderSources& s) {
  for (int textured = 0; textured < 2; ++textured) {
    // Both stages get the same define, because vUv has to be declared by the vertex and fragment
    // shaders together.
    auto variant = [&](const std::string& source) { return textured ? WithDefine(source, "TEXTURED") : source; };
    const char* suffix = textured ? ", textured" : "";
    _unlit[textured] = Locate(Build(std::string("unlit") + suffix, variant(s.meshVertex), variant(s.unlitFragment)));
    _lit[textured] = Locate(Build(std::string("lit") + suffix, variant(WithDefine(s.meshVertex, "LIT")),
                                  variant(WithDefine(s.litFragment, "LIT"))));
  }
  if (!_lit[0].id || !_lit[1].id) Log::Error("Lit surfaces fall back to the unlit shader");
  if (!_unlit[0].id || !_unlit[1].id) Log::Error("A surface shader did not build: some meshes will not be drawn");
  _sky.id = Build("sky", s.skyVertex, s.skyFragment);
  if (_sky.id) {
    _sky.inverseViewProjection = glGetUniformLocation(_sky.id, "uInverseViewProjection");
    _sky.cameraPosition = glGetUniformLocation(_sky.id, "uCameraPosition");
    _sky.skyTop = glGetUniformLocation(_sky.id, "uSkyTop");
    _sky.skyHorizon = glGetUniformLocation(_sky.id, "uSkyHorizon");
  }
  // The overlay shaders lack the fog and light uniforms, so those locations stay -1 and setting
  // them does nothing.
  _overlay = Locate(Build("overlay", s.overlayVertex, s.overlayFragment));
  // Locate leaves its program bound; this unbinds the last one.
  glUseProgram(0);
}

GlesShaderLibrary::~GlesShaderLibrary() {
  for (GLuint id : {_lit[0].id, _lit[1].id, _unlit[0].id, _unlit[1].id, _sky.id, _overlay.id})
    if (id) glDeleteProgram(id);
}

const GlesSurfaceProgram* GlesShaderLibrary::Surface(ShaderKind kind, bool textured) const {
  // The fallback keeps `textured`, so a textured lit surface gets the textured unlit program and
  // still shows its texture.
  if (kind == ShaderKind::Lit && _lit[textured].id) return &_lit[textured];
  if (_unlit[textured].id) return &_unlit[textured];
  return nullptr;
}

}  // namespace holm
