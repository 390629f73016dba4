#pragma once
// A small billboard particle effect: particles are emitted at a rate and in bursts, fly with a
// speed along a cone (or in all directions), fall with gravity, and change size and colour over
// their life. Looping effects run until stopped; one-shot effects may remove their object when done.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/RenderFieldCodecs.h"
#include "engine/scene/ComponentRegistry.h"

namespace holm {

struct ParticleBurst {
  float time = 0;
  int count = 10;
};

template <>
struct FieldCodec<ParticleBurst> {
  // { "time": 0, "count": 20 }
  static bool Read(const nlohmann::json& j, ParticleBurst& out, const FieldContext& ctx);
  static void Copy(const ParticleBurst& s, ParticleBurst& d, const CloneMap&) { d = s; }
};

enum class ParticleShape { Cone = 0, Sphere = 1 };

template <>
struct FieldCodec<ParticleShape> {
  // "Cone" or "Sphere".
  static bool Read(const nlohmann::json& j, ParticleShape& out, const FieldContext&);
  static void Copy(const ParticleShape& s, ParticleShape& d, const CloneMap&) { d = s; }
};

struct Particle {
  Vec3 position{0};  // in the effect's space (world or local, see worldSpace)
  Vec3 velocity{0};
  float age = 0;
  float lifetime = 1;
  float size = 1;
};

class ParticleSystem : public Behaviour {
 public:
  ~ParticleSystem() override;

  float duration = 1;
  bool looping = true;
  bool playOnAwake = true;
  // Ranges: a value is drawn between x and y for each particle.
  Vec2 startLifetime{1, 1};
  Vec2 startSpeed{2, 2};
  Vec2 startSize{0.3f, 0.3f};
  // Size at the end of life as a multiple of the start size.
  float endSizeScale = 1;
  Vec4 startColor{1};
  Vec4 endColor{1, 1, 1, 0};
  // Multiple of 9.81 m/s² downward.
  float gravity = 0;
  float emissionRate = 10;
  std::vector<ParticleBurst> bursts;
  int maxParticles = 200;
  ParticleShape shape = ParticleShape::Cone;
  // Half-angle of the cone around the object's up direction.
  float coneAngle = 25;
  // Particles start this far from the centre, in a random direction.
  float radius = 0;
  // World-space particles stay where they were emitted when the object moves.
  bool worldSpace = true;
  bool unscaledTime = false;
  bool destroyWhenDone = false;
  // Null draws soft white spots.
  std::shared_ptr<Material> material;

  static void Describe(ComponentTypeBuilder<ParticleSystem>& t);

  void Play();
  // Ends emission; live particles finish their lives unless `clear`.
  void Stop(bool clear = false);
  void Clear() { _particles.clear(); }
  void Emit(int count);
  bool isPlaying() const { return _playing; }
  // Playing, or particles still alive.
  bool isAlive() const { return _playing || !_particles.empty(); }
  int particleCount() const { return static_cast<int>(_particles.size()); }
  const std::vector<Particle>& particles() const { return _particles; }
  // Colour and size of a particle now.
  Vec4 ColorOf(const Particle& p) const;
  float SizeOf(const Particle& p) const;
  // From the effect's space to the world.
  Mat4 simulationToWorld() const;
  // The material particles draw with.
  const Material& drawMaterial() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  static constexpr int kParticleLimit = 10000;

 private:
  void Simulate(float dt);
  void Spawn();
  void EmitFor(float from, float to);

  std::vector<Particle> _particles;
  Random _random;
  float _time = 0;
  float _emitDebt = 0;
  bool _playing = false;
};

}  // namespace holm
