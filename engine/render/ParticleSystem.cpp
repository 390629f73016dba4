/*
 * Emits, moves and retires particles on the CPU. Update picks the clock and Simulate does the
 * step: it ages and moves the particles, removes the expired, then emits what the rate and the
 * bursts owe. Both go through Emit, which enforces the cap, and on to Spawn. _time is the position
 * within the current cycle, and _emitDebt carries fractions of a particle between steps.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/ActiveSet.h"
#include "engine/scene/GameObject.h"

namespace holm {

bool FieldCodec<ParticleBurst>::Read(const nlohmann::json& j, ParticleBurst& out, const FieldContext& ctx) {
  if (!j.is_object()) return false;
  ParticleBurst b;
  if (auto it = j.find("time"); it != j.end() && !FieldCodec<float>::Read(*it, b.time, ctx)) return false;
  if (auto it = j.find("count"); it != j.end() && !FieldCodec<int>::Read(*it, b.count, ctx)) return false;
  // Assigned only once both fields have been read, so a bad one leaves the caller's value
  // untouched.
  out = b;
  return true;
}

bool FieldCodec<ParticleShape>::Read(const nlohmann::json& j, ParticleShape& out, const FieldContext&) {
  if (!j.is_string()) return false;
  if (j.get<std::string>() == "Cone")
    out = ParticleShape::Cone;
  else if (j.get<std::string>() == "Sphere")
    out = ParticleShape::Sphere;
  else
    return false;
  return true;
}

ParticleSystem::~ParticleSystem() { ActiveSet<ParticleSystem>::Remove(this); }

void ParticleSystem::Describe(ComponentTypeBuilder<ParticleSystem>& t) {
  t.Field("duration", &ParticleSystem::duration);
  t.Field("looping", &ParticleSystem::looping);
  t.Field("playOnAwake", &ParticleSystem::playOnAwake);
  t.Field("startLifetime", &ParticleSystem::startLifetime);
  t.Field("startSpeed", &ParticleSystem::startSpeed);
  t.Field("startSize", &ParticleSystem::startSize);
  t.Field("endSizeScale", &ParticleSystem::endSizeScale);
  t.Field("startColor", &ParticleSystem::startColor);
  t.Field("endColor", &ParticleSystem::endColor);
  t.Field("gravity", &ParticleSystem::gravity);
  t.Field("emissionRate", &ParticleSystem::emissionRate);
  t.Field("bursts", &ParticleSystem::bursts);
  t.Field("maxParticles", &ParticleSystem::maxParticles);
  t.Field("shape", &ParticleSystem::shape);
  t.Field("coneAngle", &ParticleSystem::coneAngle);
  t.Field("radius", &ParticleSystem::radius);
  t.Field("worldSpace", &ParticleSystem::worldSpace);
  t.Field("unscaledTime", &ParticleSystem::unscaledTime);
  t.Field("destroyWhenDone", &ParticleSystem::destroyWhenDone);
  t.Field("material", &ParticleSystem::material);
}

void ParticleSystem::Awake() {
  // Seeded per effect, apart from the game's shared source, so effects never shift gameplay draws.
  _random.Seed(instanceId() * 0x9E3779B97F4A7C15ull);
}

void ParticleSystem::OnEnable() {
  ActiveSet<ParticleSystem>::Add(this);
  // An effect disabled midway resumes where it was instead of starting over.
  if (playOnAwake && !_playing && _particles.empty()) Play();
}

void ParticleSystem::OnDisable() { ActiveSet<ParticleSystem>::Remove(this); }

void ParticleSystem::Play() {
  if (!_playing) {
    _time = 0;
    _emitDebt = 0;
  }
  _playing = true;
  // Fires bursts set at time 0, which the spans in Simulate miss because they exclude their start.
  // This also happens when the effect is already playing, though its clock then runs on.
  EmitFor(-1, 0);
}

void ParticleSystem::Stop(bool clear) {
  _playing = false;
  if (clear) _particles.clear();
}

void ParticleSystem::Emit(int count) {
  // Particles over the cap are dropped, not queued for later.
  const int cap = std::clamp(maxParticles, 0, kParticleLimit);
  for (int i = 0; i < count && static_cast<int>(_particles.size()) < cap; ++i) Spawn();
}

void ParticleSystem::Spawn() {
  Particle p;
  const float angle = _random.Range(0.f, 2 * kPi);
  Vec3 dir;
  if (shape == ParticleShape::Sphere) {
    // An even height with an even angle covers the sphere evenly; two even angles would crowd the
    // poles.
    const float y = _random.Range(-1.f, 1.f);
    const float r = std::sqrt(std::max(0.f, 1 - y * y));
    dir = Vec3(std::cos(angle) * r, y, std::sin(angle) * r);
  } else {
    // Uniform over the cap of the cone.
    const float cosMax = std::cos(std::clamp(coneAngle, 0.f, 180.f) * kDeg2Rad);
    // The cone opens along +y and its angle is measured from that axis: 0 is straight up, 90 a
    // half sphere, 180 the whole sphere.
    const float y = _random.Range(cosMax, 1.f);
    const float r = std::sqrt(std::max(0.f, 1 - y * y));
    dir = Vec3(std::cos(angle) * r, y, std::sin(angle) * r);
  }
  p.position = dir * radius;
  p.velocity = dir * _random.Range(startSpeed.x, startSpeed.y);
  // The floor keeps age / lifetime from dividing by zero.
  p.lifetime = std::max(_random.Range(startLifetime.x, startLifetime.y), 1e-3f);
  p.size = std::max(_random.Range(startSize.x, startSize.y), 0.f);
  // Placed in the world once, at birth, so the particle does not follow the object afterwards. The
  // mat3 drops the translation, which must not affect a velocity, but keeps rotation and scale.
  if (worldSpace) {
    const Mat4& m = transform().localToWorldMatrix();
    p.position = Vec3(m * Vec4(p.position, 1));
    p.velocity = glm::mat3(m) * p.velocity;
  }
  _particles.push_back(p);
}

// Bursts whose time lies in (from, to].
void ParticleSystem::EmitFor(float from, float to) {
  for (const ParticleBurst& b : bursts)
    if (b.time > from && b.time <= to) Emit(b.count);
}

void ParticleSystem::Update() { Simulate(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::Simulate(float dt) {
  if (dt < 0 || !std::isfinite(dt)) return;
  // Applied in simulation space, so particles that are not in world space fall along the object's
  // own -y.
  const Vec3 fall(0, -9.81f * gravity * dt, 0);
  for (Particle& p : _particles) {
    p.age += dt;
    p.velocity += fall;
    p.position += p.velocity * dt;
  }
  // Done before emitting, so the expired free their places under the cap.
  _particles.erase(
      std::remove_if(_particles.begin(), _particles.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
      _particles.end());
  if (_playing) {
    const float length = std::max(duration, 1e-3f);
    float from = _time;
    float to = _time + dt;
    // Rate 10 with steps of 0.25 owes 2.5: the first step emits 2 and keeps 0.5, the second emits
    // 3.
    _emitDebt += std::max(emissionRate, 0.f) * dt;
    const int due = static_cast<int>(_emitDebt);
    _emitDebt -= due;
    Emit(due);
    // One pass per cycle end reached, so a long step skips no bursts. With duration 1, time 0.75
    // and a step of 0.5, it covers 0.75 to 1, fires the bursts at 0, and leaves 0 to 0.25 for the
    // call after the loop.
    while (to >= length) {
      EmitFor(from, length);
      if (!looping) {
        _playing = false;
        break;
      }
      to -= length;
      EmitFor(-1, 0);
      from = 0;
    }
    if (_playing) EmitFor(from, to);
    // Matters when a run without looping has ended, as the end time may then lie past the
    // duration.
    _time = std::min(to, length);
  }
  if (!isAlive() && destroyWhenDone) Destroy(&gameObject());
}

// Simulate removes particles whose age reaches their lifetime, so the survivors' ratio stays below
// 1.
Vec4 ParticleSystem::ColorOf(const Particle& p) const { return glm::mix(startColor, endColor, p.age / p.lifetime); }

float ParticleSystem::SizeOf(const Particle& p) const {
  return p.size * Math::Lerp(1.f, endSizeScale, p.age / p.lifetime);
}

Mat4 ParticleSystem::simulationToWorld() const { return worldSpace ? Mat4(1) : transform().localToWorldMatrix(); }

const Material& ParticleSystem::drawMaterial() const {
  // Made on first use and shared by the systems that have no material of their own.
  static const std::shared_ptr<Material> spots = [] {
    auto m = std::make_shared<Material>();
    m->name = "ParticleSpots";
    m->shader = ShaderKind::Unlit;
    m->transparent = true;
    m->texture = Texture::SoftSpot();
    return m;
  }();
  return material ? *material : *spots;
}

}  // namespace holm
