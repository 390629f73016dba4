/*
 * Gives each test a fresh canvas on a 1280x720 screen and builds widgets under it from plain
 * layout values. SetUp registers the UI component types and sets the screen size before it makes
 * the canvas, and the rebuild at its end gives the canvas its size. A derived fixture therefore
 * calls it before its own setup. Rectangle makes the objects, and Min and Max read back where they
 * ended up.
 */
#pragma once
// A canvas on a screen of a chosen size, and helpers that make rectangles and widgets on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

// Engine.h needs Component complete before it.
#include "engine/scene/GameObject.h"

#include "engine/app/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"

namespace holm::ui::test {

// The defaults describe a 100x100 rectangle centred on its parent.
struct RectLayout {
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 anchoredPosition{0};
  Vec2 sizeDelta{100};
};

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterUiComponents();
    Screen::SetSize(1280, 720);
    canvasObject = GameObject::Create("Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
    scaler = canvasObject->AddComponent<CanvasScaler>();
    canvas->Rebuild();
  }
  // The screen size is global, so it is put back for the next test.
  void TearDown() override { Screen::Reset(); }

  GameObject* Rectangle(const std::string& name, Transform* parent, const RectLayout& layout = {}) {
    // Without a parent the object goes directly under the canvas.
    GameObject* object = GameObject::Create(name, parent ? parent : &canvasObject->transform());
    auto* rt = object->AddComponent<RectTransform>();
    rt->SetAnchorMin(layout.anchorMin);
    rt->SetAnchorMax(layout.anchorMax);
    rt->SetPivot(layout.pivot);
    rt->SetSizeDelta(layout.sizeDelta);
    rt->SetAnchoredPosition(layout.anchoredPosition);
    return object;
  }
  // A plain image at a canvas position (lower-left corner) and size.
  Image* Picture(const std::string& name, Vec2 lowerLeft, Vec2 size, Transform* parent = nullptr) {
    RectLayout layout;
    // With anchors and pivot all at the parent's lower left, position and size are simply the
    // rectangle's corner and extent.
    layout.anchorMin = layout.anchorMax = layout.pivot = Vec2(0);
    layout.anchoredPosition = lowerLeft;
    layout.sizeDelta = size;
    GameObject* object = Rectangle(name, parent, layout);
    return object->AddComponent<Image>();
  }
  // Corner 0 is the lower left and corner 2 the upper right.
  static Vec2 Min(const RectTransform& rt) { return Vec2(rt.GetWorldCorners()[0]); }
  static Vec2 Max(const RectTransform& rt) { return Vec2(rt.GetWorldCorners()[2]); }

  Engine engine;
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
  CanvasScaler* scaler = nullptr;
};

}  // namespace holm::ui::test
