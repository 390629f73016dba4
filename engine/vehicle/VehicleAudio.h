#pragma once
// The car's sound component: engine speed through a small automatic gearbox, and the volume and
// pitch of each sound source from engine speed, load, tyre slip, ground and speed. Put it on the
// car's body object (with or below the VehicleController) so it hears the body's scrapes.
#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "engine/vehicle/Gearbox.h"
#include "engine/vehicle/VehicleSound.h"

namespace holm {

class AudioSource;
class Transform;
class VehicleController;

class VehicleAudio : public Behaviour {
 public:
  Gearbox::Settings gearbox;
  // Ground on these layers counts as off the road (gravel, grass).
  LayerMask offRoadLayers = 0;
  // Engine speed at which the engine recording plays at its own pitch.
  float engineSampleRpm = 3000;

  float engineRPM() const { return _state.rpm; }
  int gear() const { return _state.gear; }
  const VehicleSoundState& state() const { return _state; }

  void SetSource(VehicleSound sound, AudioSource* source);
  AudioSource* source(VehicleSound sound) const;
  // The template source: its volume scales every other source.
  void SetClipTemplate(AudioSource* source);
  // Takes the sources from the children of `root` named "AudioClip Template", "Engine",
  // "Engine Turbo", "Transmission", "Tire Skid", "Tire Offroad", "Hard Body Drag",
  // "Soft Body Drag" and "Wind".
  void AssignSources(Transform& root);

  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;

 private:
  VehicleController* vehicle();
  void Compute(VehicleController& car, float dt);
  void PlaySources();
  void NoteScrape(const Collision& collision);

  Handle<VehicleController> _vehicle;
  std::array<Handle<AudioSource>, kVehicleSoundCount> _sources;
  Handle<AudioSource> _template;
  float _templateVolume = 1;
  VehicleSoundState _state;
  Gearbox _box;
  float _hardScrape = 0;  // scraping speed along hard and soft things, m/s, fading away
  float _softScrape = 0;
};

}  // namespace holm
