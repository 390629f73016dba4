#pragma once
// Making tweens. Each plays on the current TweenManager from its next Advance:
//   Tween::To<float>([&] { return volume; }, [&](float v) { volume = v; }, 0.f, 1.2f);
//   Tween::LocalMove(hand, Vec3(-50, 0, 0), 0.5f).SetLoops(-1, LoopType::Yoyo).SetUpdate(true);
//   Sequence s = Tween::NewSequence(); s.AppendInterval(1).Append(Tween::Move(...).SetRelative());
// Transform, colour and alpha tweens take their object as target: they end quietly once it is
// destroyed. Without a manager a tween is not made (empty handle, log line).
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/scene/Transform.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/ValueTween.h"

namespace holm {

template <typename T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4>;

// Things with a colour (images, texts, materials) and things with an alpha of their own (groups).
template <typename T>
concept HasColor = requires(T& t, const Vec4& c) {
  { t.color() } -> std::convertible_to<Vec4>;
  t.SetColor(c);
};
template <typename T>
concept HasAlpha = requires(T& t, float a) {
  { t.alpha() } -> std::convertible_to<float>;
  t.SetAlpha(a);
};

class Tween {
 public:
  template <TweenValue T>
  static Tweener To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(const T&)>> setter, const T& end, float duration) {
    return Register(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration), nullptr);
  }

  // World and local position.
  static Tweener Move(Transform& transform, const Vec3& position, float duration);
  static Tweener LocalMove(Transform& transform, const Vec3& position, float duration);
  // World and local rotation, as Euler degrees.
  static Tweener Rotate(Transform& transform, const Vec3& euler, float duration, RotateMode mode = RotateMode::Fast);
  static Tweener LocalRotate(Transform& transform, const Vec3& euler, float duration,
                             RotateMode mode = RotateMode::Fast);
  // Local scale.
  static Tweener Scale(Transform& transform, const Vec3& scale, float duration);
  static Tweener Scale(Transform& transform, float scale, float duration) {
    return Scale(transform, Vec3(scale), duration);
  }

  template <HasColor T>
  static Tweener Color(T& graphic, const Vec4& color, float duration) {
    return Register(
        std::make_shared<ValueTween<Vec4>>([&graphic] { return Vec4(graphic.color()); },
                                           [&graphic](const Vec4& c) { graphic.SetColor(c); }, color, duration),
        TargetOf(graphic));
  }
  // The colour's alpha only.
  template <HasColor T>
  static Tweener Fade(T& graphic, float alpha, float duration) {
    auto setAlpha = [&graphic](const float& a) {
      Vec4 c = graphic.color();
      c.a = a;
      graphic.SetColor(c);
    };
    return Register(
        std::make_shared<ValueTween<float>>([&graphic] { return Vec4(graphic.color()).a; }, setAlpha, alpha, duration),
        TargetOf(graphic));
  }
  template <HasAlpha T>
  requires(!HasColor<T>) static Tweener Fade(T& group, float alpha, float duration) {
    return Register(
        std::make_shared<ValueTween<float>>([&group] { return float(group.alpha()); },
                                            [&group](const float& a) { group.SetAlpha(a); }, alpha, duration),
        TargetOf(group));
  }

  static Sequence NewSequence();

  // By target, for tweens not inside a sequence; see TweenManager.
  static int Kill(const Object* target, bool complete = false);
  static int Complete(const Object* target);
  static bool IsTweening(const Object* target);

 private:
  template <typename T>
  static Object* TargetOf(T& thing) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return &thing;
    } else {
      return nullptr;
    }
  }
  static Tweener Register(const std::shared_ptr<PropertyTween>& tween, Object* target);
};

}  // namespace holm
