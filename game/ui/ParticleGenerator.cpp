/*
 * Each frame, starts a copy of the effect as its own child once every condition holds. The child
 * count is the only record of a running effect: a copy holds back the next one until it is gone.
 */
#include "game/ui/ParticleGenerator.h"

#include <algorithm>

#include "engine/template/TemplateInstantiator.h"
#include "game/ui/UIManager.h"

namespace holm {

// Only the rectangle comes from the template; UIManager::SetParticleGenerator sets the effect and
// the view.
void ParticleGenerator::Describe(ComponentTypeBuilder<ParticleGenerator>& t) {
  t.Field("viewRect", &ParticleGenerator::viewRect);
}

void ParticleGenerator::Update() {
  ViewBase* owner = viewBase.Get();
  if (!owner || !particle || transform().childCount() > 0 || !UIManager::HasInstance()) return;
  if (UIManager::Instance()->PeekViewStack() != owner || !InsideViewRect()) return;
  TemplateInstantiator::Instantiate(*particle, &transform());
}

bool ParticleGenerator::InsideViewRect() const {
  if (viewRect == Vec4(0)) return true;
  const Vec3 p = transform().position();
  // A negative width or height still gives an ordered range: x 100 with width -40 covers 60 to
  // 100.
  const float left = std::min(viewRect.x, viewRect.x + viewRect.z);
  const float right = std::max(viewRect.x, viewRect.x + viewRect.z);
  const float bottom = std::min(viewRect.y, viewRect.y + viewRect.w);
  const float top = std::max(viewRect.y, viewRect.y + viewRect.w);
  return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top;
}

}  // namespace holm
