/*
 * Turns the car's motion into a volume and pitch per sound. Each Update lets Compute advance the
 * gearbox and fill _state, then PlaySources copies those levels to the sources. Collision
 * callbacks raise two scrape speeds between updates, which Compute fades and reads. The state is
 * computed even when no source has been assigned.
 */
#include "engine/vehicle/VehicleAudio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/vehicle/VehicleController.h"

namespace holm {

namespace {
float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
// A scrape sound falls to a tenth this many seconds after the body stops scraping.
constexpr float kScrapeFade = 0.25f;
constexpr float kSilent = 0.001f;
}  // namespace

void VehicleAudio::SetSource(VehicleSound sound, AudioSource* source) {
  _sources[static_cast<int>(sound)] = Handle<AudioSource>(source);
}

AudioSource* VehicleAudio::source(VehicleSound sound) const { return _sources[static_cast<int>(sound)].Get(); }

void VehicleAudio::SetClipTemplate(AudioSource* source) {
  _template = Handle<AudioSource>(source);
  // The volume is copied here, so a later change to the template's own volume counts only once it
  // is set again.
  _templateVolume = source ? source->volume() : 1;
}

void VehicleAudio::AssignSources(Transform& root) {
  auto sourceNamed = [&root](const char* name) -> AudioSource* {
    Transform* child = root.Find(name);
    return child ? child->gameObject().GetComponent<AudioSource>() : nullptr;
  };
  SetClipTemplate(sourceNamed("AudioClip Template"));
  for (int i = 0; i < kVehicleSoundCount; ++i) {
    const auto sound = static_cast<VehicleSound>(i);
    SetSource(sound, sourceNamed(VehicleSoundName(sound)));
  }
}

// The search repeats while the handle is empty, so a controller added later is still found.
VehicleController* VehicleAudio::vehicle() {
  if (!_vehicle) _vehicle = gameObject().GetComponentInParent<VehicleController>();
  return _vehicle.Get();
}

void VehicleAudio::Update() {
  VehicleController* car = vehicle();
  const float dt = Time::deltaTime();
  // Paused (time scale 0): the sounds hold where they are.
  if (!car || dt <= 0) return;
  Compute(*car, dt);
  PlaySources();
}

void VehicleAudio::Compute(VehicleController& car, float dt) {
  const float wheelRpm = car.drivenWheelRpm();
  _box.Update(gearbox, wheelRpm, car.throttle(), dt);
  _state.rpm = _box.rpm();
  _state.gear = _box.gear();
  _state.load = _box.load();
  _state.speed = car.forwardSpeed();
  // 0 at idle and 1 at maxRpm: with 900 and 6500, 3700 rpm gives 0.5. The max keeps the divisor
  // positive when both settings are equal.
  const float rev = Clamp01((_state.rpm - gearbox.idleRpm) / std::max(1.f, gearbox.maxRpm - gearbox.idleRpm));
  const float pace = std::abs(_state.speed);

  float skid = 0;
  int grounded = 0, rough = 0;
  for (const VehicleWheel& wheel : car.wheels) {
    WheelHit hit;
    const WheelCollider* w = wheel.collider.Get();
    if (!w || !w->GetGroundHit(hit)) continue;
    ++grounded;
    // A wheel off the road feeds only the off-road sound; its slip is left out of the skid.
    if (hit.collider && (Layers::Bit(hit.collider->gameObject().layer()) & offRoadLayers))
      ++rough;
    else
      skid = std::max({skid, hit.forwardSlip, hit.sidewaysSlip});
  }
  // The exponent makes the fade independent of frame rate: a level of 6 falls to 0.6 in 0.25 s, in
  // one step or in many.
  const float fade = std::pow(0.1f, dt / kScrapeFade);
  _hardScrape *= fade;
  _softScrape *= fade;

  VehicleSoundState& s = _state;
  s[VehicleSound::Engine] = {0.35f + 0.65f * s.load, std::clamp(s.rpm / engineSampleRpm, 0.3f, 3.f)};
  s[VehicleSound::EngineTurbo] = {0.7f * s.load * Clamp01((s.rpm - 2500) / 3000), 0.8f + 0.7f * rev};
  s[VehicleSound::Transmission] = {0.5f * Clamp01(pace / 25), 0.6f + 0.9f * rev};
  s[VehicleSound::TireSkid] = {Clamp01((skid - 1) / 5), 0.9f + 0.2f * Clamp01(skid / 10)};
  // The product runs left to right in float, so rough / grounded is not an integer division: 6 m/s
  // with two of four wheels off the road gives 0.25.
  s[VehicleSound::TireOffroad] = {grounded > 0 ? Clamp01(pace / 12) * rough / grounded : 0.f,
                                  0.7f + 0.6f * Clamp01(pace / 25)};
  s[VehicleSound::HardBodyDrag] = {Clamp01(_hardScrape / 6), 0.8f + 0.4f * Clamp01(_hardScrape / 15)};
  s[VehicleSound::SoftBodyDrag] = {Clamp01(_softScrape / 6), 0.8f + 0.4f * Clamp01(_softScrape / 15)};
  // Squaring keeps the wind low until the car is fast: 22.5 m/s gives 0.5 here and a volume of
  // 0.25.
  const float wind = Clamp01((pace - 5) / 35);
  s[VehicleSound::Wind] = {wind * wind, 0.7f + 0.6f * Clamp01(pace / 40)};
}

void VehicleAudio::PlaySources() {
  for (int i = 0; i < kVehicleSoundCount; ++i) {
    AudioSource* source = _sources[i].Get();
    if (!source) continue;
    const VehicleSoundLevel& level = _state.levels[i];
    source->SetVolume(level.volume * _templateVolume);
    source->SetPitch(level.pitch);
    // Silence does not stop a source that is already playing; it loops on at its low volume and
    // needs no restart.
    if (level.volume > kSilent && source->isActiveAndEnabled() && !source->isPlaying()) {
      source->SetLoop(true);
      source->Play();
    }
  }
}

// Keeps only the sliding part of the relative velocity, so a square hit adds nothing; the sign of
// the normal does not matter. The max holds the fastest scrape reported since the levels last
// faded.
void VehicleAudio::NoteScrape(const Collision& collision) {
  if (collision.contacts.empty()) return;
  const Vec3 normal = collision.contacts.front().normal;
  const Vec3& v = collision.relativeVelocity;
  const float along = glm::length(v - normal * glm::dot(v, normal));
  const bool hard = !collision.rigidbody || collision.rigidbody->isKinematic();
  float& scrape = hard ? _hardScrape : _softScrape;
  scrape = std::max(scrape, along);
}

void VehicleAudio::OnCollisionEnter(const Collision& collision) { NoteScrape(collision); }
void VehicleAudio::OnCollisionStay(const Collision& collision) { NoteScrape(collision); }

}  // namespace holm
