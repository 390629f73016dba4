/*
 * Turns trigger contacts into the animator's open flag, and separately polls the arm's angle each
 * frame to keep a sound going. Enter and stay both open the gate, while closing waits until the
 * contact tracker's Exit returns true.
 */
#include "game/world/GateObject.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "game/shell/AudioManager.h"

namespace holm {
namespace {

constexpr const char* kCreak = "Sounds/SFX/Sn4";

}  // namespace

// Both ends are excluded: an arm at 300 passes, one resting at exactly 0 does not.
bool GateObject::IsCreakAngle(float z) { return z > 270 && z < 360; }

void GateObject::Update() {
  static const int hitLayer = Layers::NameToLayer("HitObject");
  if (transform().childCount() == 0 || transform().GetChild(0)->gameObject().layer() != hitLayer) return;
  if (!IsCreakAngle(transform().localEulerAngles().z)) return;
  AudioManager* audio = AudioManager::Instance();
  // Asked each frame, so the sound starts again only once it has ended instead of restarting every
  // frame.
  if (!audio->IsPlayingSFX(kCreak)) audio->PlaySFX(kCreak);
}

void GateObject::OnTriggerEnter(Collider& other) {
  _player.Enter(other);
  if (RulePlayerContact::IsPlayer(other)) SetOpen(true);
}

void GateObject::OnTriggerStay(Collider& other) {
  if (RulePlayerContact::IsPlayer(other)) SetOpen(true);
}

void GateObject::OnTriggerExit(Collider& other) {
  if (_player.Exit(other)) SetOpen(false);
}

void GateObject::SetOpen(bool isOpen) {
  if (auto* animator = gameObject().GetComponentInChildren<Animator>()) animator->SetBool("isOpen", isOpen);
}

}  // namespace holm
