#pragma once
// What covers the screen while a scene loads: the view stack, which shows its loading view. The
// loader finds it among the scene-independent managers; without one a load goes on uncovered.
namespace holm {

class LoadingCover {
 public:
  virtual ~LoadingCover() = default;
  virtual void ShowLoadingCover() = 0;
  virtual void HideLoadingCover() = 0;
};

}  // namespace holm
