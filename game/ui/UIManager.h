#pragma once
// The stack of the current scene's views: entry 0 is the top and gets the back key. Hidden views are
// cached by name for reuse; a running depth counter gives each shown view its depth offset.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Options.h"
#include "game/data/MonoSingleton.h"
#include "game/data/TypeName.h"
#include "game/shell/LoadingCover.h"
#include "game/ui/ViewBase.h"

namespace holm {

class UIManager : public MonoSingleton<UIManager>, public LoadingCover {
 public:
  static constexpr const char* kLoadingView = "LoadingPopup";

  void Initialize() override;
  // The back key goes to the top view, once per frame.
  void Update() override;

  // The scene's "UIRoot", looked up again once the stored one is gone; made from "UI/UIRoot" when
  // the scene has none.
  Transform* uiRootTransform();

  // The shown view, or null when it is already on top or has no template.
  ViewBase* Show(const std::string& viewName, const Options& options = {});
  template <typename T>
  T* Show(const Options& options = {}) {
    return dynamic_cast<T*>(Show(TypeName<T>(), options));
  }
  // Hides the view (cached for reuse, or destroyed with `isDestory`); nothing when it is not shown.
  void Hide(const std::string& viewName, bool isDestory = false);
  // Hide for a view below the top, leaving the depth counter and base views alone.
  void HideForce(const std::string& viewName, bool isDestory = false);
  // The scene loader's cover: the loading view.
  void ShowLoadingCover() override { Show(kLoadingView); }
  void HideLoadingCover() override { Hide(kLoadingView); }
  bool IsTopView(const std::string& viewName);
  // The first view on the stack, from the top, shown under `viewName`.
  ViewBase* GetView(const std::string& viewName);
  template <typename T>
  T* GetView() {
    return dynamic_cast<T*>(GetView(TypeName<T>()));
  }
  // Hides and destroys every shown and every cached view: nothing crosses a scene change.
  void Cleanse();
  // Hides views from the top until only one is left.
  void GoHome();

  void PushViewStack(ViewBase* view);
  ViewBase* PopViewStack();
  ViewBase* PeekViewStack();
  void RemoveViewStack(const std::string& viewName);

  // A copy of "Prefabs/Particle/" + particleName under `parent`.
  GameObject* SetParticle(Transform* parent, const std::string& particleName);
  // A particle generator under `parent` that keeps the effect alive while `viewBase` is on top and
  // its position lies inside `viewRect` (x, y, width, height; all zero: everywhere).
  GameObject* SetParticleGenerator(Transform* parent, const std::string& particleName, ViewBase* viewBase,
                                   const Vec4& viewRect = Vec4(0));

  int topViewDepth() const { return _topViewDepth; }
  int viewStackCount();
  bool IsCached(const std::string& viewName) const;

 private:
  // Views whose objects went away (outside the stack's own calls) leave the stack.
  void DropDeadViews();
  // Activates or deactivates the stack from the top down to and including the first base view.
  void SetActiveDownToBaseView(bool active);
  void CacheOrDestroy(ViewBase& view, const std::string& viewName, bool isDestory);
  ViewBase* CachedView(const std::string& viewName) const;

  Handle<Transform> _uiRootTransform;
  std::vector<Handle<ViewBase>> _viewStack;
  std::map<std::string, Handle<ViewBase>> _cachedViews;
  int _topViewDepth = 0;
};

}  // namespace holm
