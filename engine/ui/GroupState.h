#pragma once
// What the CanvasGroups above an object add up to.
namespace holm::ui {

struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace holm::ui
