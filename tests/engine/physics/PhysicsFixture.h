/*
 * Runs an engine with a physics world for each test and gives tests the means to build a scene,
 * advance it and read back what it reported. A test makes objects with Box, Ground and Body,
 * advances time with Steps, and then checks transforms or the messages a MessageLog has gathered
 * in order of arrival. Layer collisions and gravity are set through static calls that outlast a
 * single world, so the fixture sets them afresh before each test.
 */
#pragma once
// A running engine with a physics world, helpers that build bodies and colliders, and a component
// that records every physics message it hears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace holm::test {

// Trigger messages fill only the two names. The vectors and the contact count then keep their zero
// defaults.
struct Heard {
  std::string what;   // "TriggerEnter", "CollisionStay", ...
  std::string other;  // name of the other collider's object
  Vec3 point{0}, normal{0}, relativeVelocity{0};
  int contacts = 0;
};

class MessageLog : public Behaviour {
 public:
  std::vector<Heard> heard;

  void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
  void OnTriggerStay(Collider& other) override { Note("TriggerStay", other); }
  void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }
  void OnCollisionEnter(const Collision& c) override { Note("CollisionEnter", c); }
  void OnCollisionStay(const Collision& c) override { Note("CollisionStay", c); }
  void OnCollisionExit(const Collision& c) override { Note("CollisionExit", c); }

  int Count(const std::string& what) const {
    int n = 0;
    for (const Heard& h : heard) n += h.what == what;
    return n;
  }
  int Count(const std::string& what, const std::string& other) const {
    int n = 0;
    for (const Heard& h : heard) n += h.what == what && h.other == other;
    return n;
  }
  // The pointer leads into the vector and may dangle once another message is recorded, so read it
  // before running more steps. It is null when no such message was heard.
  const Heard* First(const std::string& what) const {
    for (const Heard& h : heard)
      if (h.what == what) return &h;
    return nullptr;
  }
  // Names come in the order heard, with repeats kept, so a test can check the sequence of events
  // as well as who took part.
  std::vector<std::string> Others(const std::string& what) const {
    std::vector<std::string> out;
    for (const Heard& h : heard)
      if (h.what == what) out.push_back(h.other);
    return out;
  }

 private:
  void Note(const char* what, Collider& other) { heard.push_back({what, other.gameObject().name}); }
  void Note(const char* what, const Collision& c) {
    Heard h{what, c.gameObject->name};
    h.contacts = c.contactCount();
    // A collision may carry no contacts. Point and normal then stay zero, and otherwise they come
    // from the first contact alone.
    if (!c.contacts.empty()) {
      h.point = c.contacts[0].point;
      h.normal = c.contacts[0].normal;
    }
    h.relativeVelocity = c.relativeVelocity;
    heard.push_back(h);
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  // A test may have changed the matrix or gravity, so both start from known values here.
  void SetUp() override {
    Physics::ResetLayerCollisions();
    Physics::SetGravity({0, -9.81f, 0});
  }
  void TearDown() override { Physics::ResetLayerCollisions(); }

  // Fixed steps of 0.02 s, one per frame.
  void Steps(int n) { engine.RunFrames(n, Time::fixedDeltaTime()); }

  // The position is set with SetPosition even when a parent is given. Tests that want an offset
  // from the parent call SetLocalPosition afterwards.
  GameObject* Box(const std::string& name, const Vec3& position, const Vec3& size = Vec3(1),
                  Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetPosition(position);
    go->AddComponent<BoxCollider>()->SetSize(size);
    return go;
  }
  // Two bools stand side by side, kinematic first and gravity second. Gravity is off unless asked
  // for, so a body stays put in tests that don't concern falling.
  Rigidbody* Body(GameObject* go, bool kinematic, bool gravity = false, float mass = 1) {
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetMass(mass);
    rb->SetKinematic(kinematic);
    rb->SetUseGravity(gravity);
    return rb;
  }
  // A static slab whose top face is at y = 0.
  GameObject* Ground(const Vec3& size = Vec3(100, 1, 100)) { return Box("Ground", {0, -size.y / 2, 0}, size); }

  Engine engine;
  // Declared after the engine it refers to, so it is built second and destroyed first.
  PhysicsSystem physics{engine};
};

}  // namespace holm::test
