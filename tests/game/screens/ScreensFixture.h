#pragma once
// A headless engine with routines, tweens and input over the shipped assets and their drawn
// sprites, the UI and screen components registered, and the time scale put back after each test.
#include <gtest/gtest.h>

#include <filesystem>

// Engine.h needs Component complete before it.
#include "engine/scene/GameObject.h"

#include "engine/app/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/resources/ResourceStore.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiComponents.h"
#include "game/screens/ScreenComponents.h"
#include "game/ui/GameUiComponents.h"
#include "tests/support/ShippedAssets.h"

namespace holm::screentest {

// Whether an object, or the object of a component, is on screen.
inline bool Shown(const Handle<GameObject>& object) { return object && object->activeInHierarchy(); }
template <typename T>
bool Shown(const Handle<T>& component) {
  return component && component->gameObject().activeInHierarchy();
}

// Frames of 1/8 s: exact in binary, so the animation times add up exactly.
constexpr float kFrame = 0.125f;

class ScreensFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterUiComponents();
    RegisterGameUiComponents();
    RegisterScreenComponents();
    test::MountShippedAssets({std::filesystem::path(HOLM_BINARY_DIR) / "generated-assets"});
    ui::Sprite::InstallLoader(ResourceStore::Get());
    engine.AddSystem(&input);
    engine.AddSystem(&routines);
    engine.AddSystem(&tweens);
    Input::Reset();
    Time::SetTimeScale(1);
  }
  void TearDown() override { Time::SetTimeScale(1); }

  void Seconds(float seconds) { engine.RunFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }

  Engine engine;
  InputSystem input;
  RoutineScheduler routines;
  TweenManager tweens;
};

}  // namespace holm::screentest
