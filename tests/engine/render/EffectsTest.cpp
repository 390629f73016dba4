// Particle systems and animators over time.
#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"

using namespace holm;

class Effects : public ::testing::Test {
 protected:
  // The animator test looks up "Animator" by name in the component registry, which needs this
  // registration.
  void SetUp() override { RegisterRenderComponents(); }
  // Gives a system that emits nothing by itself, with particles that live exactly 1 s and do not
  // move on their own. Tests can then predict exact counts from the bursts, rates and Emit calls
  // they add.
  ParticleSystem* AddParticles() {
    GameObject* go = GameObject::Create("Effect");
    auto* p = go->AddComponent<ParticleSystem>();
    p->emissionRate = 0;
    p->startLifetime = Vec2(1, 1);
    p->startSpeed = Vec2(0, 0);
    return p;
  }
  Engine engine;
};

TEST_F(Effects, BurstsEmitOnTheirTimeAndParticlesDieAtTheEndOfLife) {
  ParticleSystem* p = AddParticles();
  // Stopped before it is set up and played afterwards, so that the burst at time 0 comes from the
  // new settings. It fires within Play: five particles are expected before any frame has run.
  p->Stop(true);
  p->bursts = {{0, 5}, {0.5f, 3}};
  p->duration = 2;
  p->Play();
  EXPECT_EQ(p->particleCount(), 5);
  engine.RunFrames(30);  // 0.5 s
  EXPECT_EQ(p->particleCount(), 8);
  // 61 frames are about 1.02 s. The three particles from the 0.5 s burst live until 1.5 s and
  // remain.
  engine.RunFrames(31);  // the first five reach their lifetime of 1 s
  EXPECT_EQ(p->particleCount(), 3);
}

TEST_F(Effects, LoopingRestartsBurstsAndOneShotsEndAndMayRemoveTheirObject) {
  ParticleSystem* loop = AddParticles();
  loop->Stop(true);
  loop->bursts = {{0, 4}};
  loop->duration = 0.5f;
  // Shorter than the loop, so the first four particles are dead before the burst repeats at 0.5 s.
  // The count is then 4, not 8.
  loop->startLifetime = Vec2(0.2f, 0.2f);
  loop->Play();
  engine.RunFrames(33);  // 0.55 s: the loop started again
  EXPECT_EQ(loop->particleCount(), 4);
  EXPECT_TRUE(loop->isPlaying());

  ParticleSystem* once = AddParticles();
  once->Stop(true);
  once->looping = false;
  once->destroyWhenDone = true;
  once->bursts = {{0, 2}};
  once->duration = 0.5f;
  once->startLifetime = Vec2(0.2f, 0.2f);
  once->Play();
  // The handle turns false once the object is destroyed, whereas the raw pointer would dangle.
  Handle<GameObject> object(&once->gameObject());
  // 0.6 s, past both the 0.5 s duration and the 0.2 s lifetime of the burst at the start.
  engine.RunFrames(36);
  EXPECT_FALSE(object) << "a finished one-shot removes its object";
}

TEST_F(Effects, ParticlesFallMoveGrowAndFadeAndRespectTheCap) {
  ParticleSystem* p = AddParticles();
  p->Stop(true);
  p->gravity = 1;
  p->startSize = Vec2(1, 1);
  p->endSizeScale = 3;
  p->startColor = Vec4(1, 0, 0, 1);
  p->endColor = Vec4(0, 0, 1, 0);
  p->startLifetime = Vec2(2, 2);
  p->maxParticles = 3;
  p->Play();
  p->Emit(10);
  ASSERT_EQ(p->particleCount(), 3);
  // 60 frames are 1 s, half of the 2 s lifetime, so size and colour are checked halfway between
  // start and end.
  engine.RunFrames(60);
  const Particle& q = p->particles().front();
  // Free fall over 1 s gives 0.5 * 9.81 = 4.905. Stepping 60 times a second can miss this by about
  // 0.08 either way, depending on whether speed or position is updated first, hence the tolerance.
  EXPECT_NEAR(q.position.y, -0.5f * 9.81f, 0.2f);
  // Size runs from 1 to 1 * 3, so halfway it is 2.
  EXPECT_NEAR(p->SizeOf(q), 2, 0.05f);
  EXPECT_NEAR(p->ColorOf(q).r, 0.5f, 0.02f);
  EXPECT_NEAR(p->ColorOf(q).a, 0.5f, 0.02f);
}

TEST_F(Effects, UnscaledParticlesRunWhileTheGameIsPaused) {
  ParticleSystem* scaled = AddParticles();
  ParticleSystem* unscaled = AddParticles();
  for (ParticleSystem* p : {scaled, unscaled}) {
    p->Stop(true);
    // 60 per second over 30 frames gives 30 particles. None dies meanwhile, as the lifetime is 1
    // s; the tolerance allows for one particle at the edge of a frame.
    p->emissionRate = 60;
    p->Play();
  }
  unscaled->unscaledTime = true;
  Time::SetTimeScale(0);
  engine.RunFrames(30);
  // The time scale is global and would freeze later tests if it stayed at 0.
  Time::SetTimeScale(1);
  EXPECT_EQ(scaled->particleCount(), 0);
  EXPECT_NEAR(unscaled->particleCount(), 30, 1);
}

namespace {
// Each key is a time in seconds followed by the values of its property: three for euler and
// position, one for visible, and one here for a uniform scale. "Spin" loops with one turn per
// second, "Catch" ends after 0.5 s, and "*" matches whichever clip is playing.
nlohmann::json CoinAnimator() {
  return nlohmann::json::parse(R"({
    "parameters": {"isCatch": false},
    "clips": [
      {"name": "Spin", "loop": true, "tracks": [{"target": "Coin", "property": "euler", "keys": [[0, 0, 0, 0], [1, 0, 360, 0]]}]},
      {"name": "Catch", "tracks": [
        {"target": "Coin", "property": "position", "keys": [[0, 0, 1, 0], [0.5, 0, 3, 0]]},
        {"target": "Coin", "property": "scale", "keys": [[0, 1], [0.5, 0.5]]},
        {"target": "Coin", "property": "visible", "keys": [[0, 1], [0.5, 0]]}]}],
    "transitions": [{"from": "Spin", "to": "Catch", "when": {"isCatch": true}},
                    {"from": "*", "to": "Spin", "when": {"isCatch": false}}]})");
}
}  // namespace

TEST_F(Effects, AnimatorSwitchesClipsByParametersAndPosesItsTargets) {
  GameObject* pickup = GameObject::Create("Pickup");
  GameObject* coin = GameObject::Create("Coin", &pickup->transform());
  auto* renderer = coin->AddComponent<MeshRenderer>();
  const ComponentType* type = ComponentRegistry::Get().Find("Animator");
  ASSERT_NE(type, nullptr);
  auto* animator = static_cast<Animator*>(ComponentRegistry::Get().AddTo(*pickup, "Animator"));
  const nlohmann::json j = CoinAnimator();
  FieldContext ctx;
  // The data goes in through the registered fields, so their JSON readers are covered as well.
  for (const char* field : {"parameters", "clips", "transitions"})
    ASSERT_TRUE(type->FindField(field)->read(*animator, j[field], ctx)) << field;

  engine.RunFrames(15);  // a quarter turn into the spin
  EXPECT_EQ(animator->currentClip(), "Spin");
  // 15 frames of 6 degrees each make 90, and the tolerance allows one frame more or less. The "*"
  // transition to Spin holds all this time, so it must not restart a clip that already plays.
  EXPECT_NEAR(coin->transform().localEulerAngles().y, 90, 7);
  animator->SetBool("isCatch", true);
  engine.RunFrames(15);
  EXPECT_EQ(animator->currentClip(), "Catch");
  // 0.25 s into a 0.5 s track from 1 to 3 is halfway, at 2.
  EXPECT_NEAR(coin->transform().localPosition().y, 2, 0.1f);
  EXPECT_TRUE(renderer->enabled());
  // 0.75 s into the clip now. It does not loop, so its last keys stay applied.
  engine.RunFrames(30);
  EXPECT_NEAR(coin->transform().localPosition().y, 3, 1e-4f) << "held at the end";
  EXPECT_NEAR(coin->transform().localScale().x, 0.5f, 1e-4f);
  EXPECT_FALSE(renderer->enabled()) << "hidden by the visibility track";
  animator->SetBool("isCatch", false);
  engine.RunFrames(1);
  EXPECT_EQ(animator->currentClip(), "Spin");
}

TEST_F(Effects, AnimatorClipsRejectMalformedKeys) {
  // Rejected here are a missing track list, an unknown property, a position key with two values
  // instead of three, an empty key list, and a clip whose name and key time have the wrong kind.
  const char* cases[] = {
      R"({"name": "A"})",
      R"({"name": "A", "tracks": [{"property": "colour", "keys": [[0, 1]]}]})",
      R"({"name": "A", "tracks": [{"property": "position", "keys": [[0, 1, 2]]}]})",
      R"({"name": "A", "tracks": [{"property": "position", "keys": []}]})",
      R"({"name": 5, "tracks": [{"property": "visible", "keys": [["soon", 1]]}]})",
  };
  for (const char* text : cases) {
    // A fresh clip and message for each case, so a leftover problem text cannot satisfy the check
    // below.
    AnimationClip clip;
    std::string problem;
    EXPECT_FALSE(AnimationClip::FromJson(nlohmann::json::parse(text), clip, problem)) << text;
    EXPECT_FALSE(problem.empty());
  }
}
