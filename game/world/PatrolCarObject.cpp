/*
 * Moves the car with a looping tween and only decides when that tween may run. Start builds the
 * loop, trigger messages set `isRun` and `delayTime`, and Update plays or pauses the sequence from
 * these two. Pausing keeps the car's place in the loop, so it carries on from where it stood.
 */
#include "game/world/PatrolCarObject.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/tween/Tween.h"
#include "game/data/MetaInfo.h"
#include "game/world/RulePlayerContact.h"

namespace holm {

namespace {

bool StopsPatrol(const Collider& other) {
  static const int stopZone = Layers::NameToLayer("PatrolStop");
  return RulePlayerContact::IsPlayer(other) || other.gameObject().layer() == stopZone;
}

}  // namespace

void PatrolCarObject::Describe(ComponentTypeBuilder<PatrolCarObject>& t) {
  t.Field("moveVelo", &PatrolCarObject::moveVelo).Field("waitTime", &PatrolCarObject::waitTime);
  t.Field("distance", &PatrolCarObject::distance).Field("isRun", &PatrolCarObject::isRun);
}

void PatrolCarObject::Start() {
  // A distance of 10 at 4 units per second takes 2.5 s; a speed of 0 gives 0 and avoids the
  // division.
  moveTime = moveVelo > 0 ? distance / moveVelo : 0;
  _wheels.Collect(transform());
  const Vec3 leg = transform().forward() * distance;
  Sequence sequence = Tween::NewSequence();
  sequence.AppendInterval(waitTime);
  // The two relative legs cancel out, so each round ends where it began and the loop does not
  // drift.
  sequence.Append(Tween::Move(transform(), leg, moveTime).SetRelative().SetEase(Ease::InOutSine));
  sequence.AppendInterval(waitTime);
  sequence.Append(Tween::Move(transform(), -leg, moveTime).SetRelative().SetEase(Ease::InOutSine));
  sequence.SetLoops(-1).SetTarget(this);
  mySequence = sequence;
}

void PatrolCarObject::Update() {
  delayTime = std::max(0.f, delayTime - Time::deltaTime());
  if (delayTime == 0 && isRun) {
    if (!mySequence.IsPlaying()) mySequence.Play();
    _wheels.Spin(transform());
  } else {
    mySequence.Pause();
  }
}

// The sequence moves this object's transform and must not outlive it.
void PatrolCarObject::OnDestroy() { mySequence.Kill(); }

void PatrolCarObject::Hold(Collider& other) {
  if (!StopsPatrol(other)) return;
  isRun = false;
  // Each stay message refills the wait, so it effectively runs down only after the last contact.
  delayTime = MetaInfo::patrolCarDelay;
}

void PatrolCarObject::OnTriggerEnter(Collider& other) { Hold(other); }
void PatrolCarObject::OnTriggerStay(Collider& other) { Hold(other); }

void PatrolCarObject::OnTriggerExit(Collider& other) {
  // If another stopping collider is still inside, its next stay message clears `isRun` again.
  if (StopsPatrol(other)) isRun = true;
}

}  // namespace holm
