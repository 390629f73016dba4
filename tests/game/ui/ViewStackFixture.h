/*
 * Gives each test its own engine and the UIManager, with views made from small JSON templates in a
 * temporary directory. SetUp ties each view name to a probe class, mounts the directory as the
 * only resource root and writes the templates into the folders the manager searches. The probes
 * count their calls, so a test drives the manager through Show and Frame and reads the effect from
 * the view it gets back.
 */
#pragma once
// A headless engine with routines and input, and view templates in a scratch root: views "A" and
// "B" (popups), "C", and base views "Lobby" and "Home2", each of its own registered type.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

// Engine.h needs Component complete before it.
#include "engine/scene/GameObject.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/resources/ResourceStore.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/ui/GameUiComponents.h"
#include "game/ui/UIManager.h"
#include "tests/support/TempDir.h"
#include "tests/support/WriteResource.h"

namespace holm::uitest {

class ProbeView : public ViewBase {
 public:
  void Initialize(const Options& options) override {
    ++initializeCount;
    lastValue = options.Get<int>("value", -1);
  }
  void BackKeyAction() override { ++backKeyCount; }

  int initializeCount = 0;
  int backKeyCount = 0;
  int lastValue = -1;
};

class BaseProbeView : public ProbeView {
 public:
  bool isBaseView() const override { return true; }
};

class ViewStackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameUiComponents();
    for (const char* name : {"A", "B", "C"}) ComponentRegistry::Get().Add<ProbeView>(name);
    for (const char* name : {"Lobby", "Home2"}) ComponentRegistry::Get().Add<BaseProbeView>(name);
    ResourceStore::Get().UnmountAll();
    ResourceStore::Get().Mount(_root.path());
    Write("UI/UIRoot", R"({ "layer": "UI" })");
    // Showing a view adds 3 plus its _maxDepth to the manager's depth counter: 13 for A, 7 for B,
    // and 3 for C and Lobby, which leave the field out. The depth tests rely on these numbers.
    Write("UI/View/A", R"({ "transform": { "position": [5, 6, 0] }, "components": [ { "type": "A", "_maxDepth": 10 } ],
                           "children": [ { "name": "btnNo" } ] })");
    Write("UI/Popup/B", R"({ "components": [ { "type": "B", "_maxDepth": 4 } ] })");
    Write("UI/C", R"({ "components": [ { "type": "C" } ] })");
    Write("UI/View/Lobby", R"({ "components": [ { "type": "Lobby" } ] })");
    Write("UI/View/Home2", R"({ "components": [ { "type": "Home2", "_maxDepth": 1 } ] })");
    engine.AddSystem(&input);
    engine.AddSystem(&routines);
    // Key state is static and a test may end with Escape still held; it must not reach the next
    // one.
    Input::Reset();
    ui = UIManager::Instance();
  }
  void TearDown() override { ResourceStore::Get().UnmountAll(); }

  void Write(const std::string& path, const std::string& text) { test::WriteResource(_root.path(), path, text); }
  // Null when the manager shows nothing, and also when the view shown is not a ProbeView.
  ProbeView* Show(const std::string& name, Options options = {}) {
    return dynamic_cast<ProbeView*>(ui->Show(name, options));
  }
  void Frame() { engine.Frame(1 / 60.f); }

  Engine engine;
  InputSystem input;
  RoutineScheduler routines;
  UIManager* ui = nullptr;

 private:
  test::TempDir _root;
};

}  // namespace holm::uitest
