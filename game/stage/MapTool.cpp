/*
 * Lays out the road under this object and derives the stage's default time limit from it. The
 * children are the road pieces and their sibling order is the road order, which the steps of a
 * reset share. The reset order matters: the start piece goes in front, the pieces are joined, and
 * only then can the end fields and the reference path use the final positions. A missing start
 * piece, road end or join marker is logged and the reset carries on.
 */
#include "game/stage/MapTool.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/template/TemplateInstantiator.h"
#include "game/stage/InGameTemplate.h"
#include "game/stage/MapTool_ParkingArea.h"
#include "game/world/GeneratePath.h"

namespace holm {

void MapTool::Describe(ComponentTypeBuilder<MapTool>& t) {
  t.Field("roadLevel", &MapTool::roadLevel).Field("remainCount", &MapTool::remainCount);
}

void MapTool::OnReset() {
  PlaceStartPiece();
  // Taken after the start piece is placed, so it is included, and held as a copy because
  // JoinPieces reparents the pieces while it walks them.
  const std::vector<Transform*> pieces = transform().children();
  for (Transform* piece : pieces)
    if (auto* parking = piece->gameObject().GetComponent<MapTool_ParkingArea>()) parking->Building();
  JoinPieces(pieces);
  PlaceRoadEnds(transform().children());
  if (auto* generator = GetComponent<GeneratePath>())
    generator->OnGeneratePath();
  else
    Log::Warn("{}: the road has no GeneratePath; its reference path is not rebuilt", transform().PathName());
}

// Uses the child count at the moment of the call: 29 pieces give 58 seconds, and 30, once the
// start piece is in, give 60.
int MapTool::GetRemainTime() const { return remainCount > 0 ? remainCount : 2 * transform().childCount(); }

void MapTool::PlaceStartPiece() {
  const std::string start = std::to_string(roadLevel) + "_C3";
  // Keeps a repeated reset from adding a second start piece; the copy gets this same name below so
  // that it is recognised here.
  if (transform().childCount() > 0 && transform().GetChild(0)->gameObject().name == start) return;
  std::shared_ptr<Template> piece = InGameTemplate::Load("Prefabs/InGame/Plane/" + start);
  if (!piece) {
    Log::Warn("MapTool: no road start piece Prefabs/InGame/Plane/{}", start);
    return;
  }
  GameObject* copy = TemplateInstantiator::Instantiate(*piece, &transform());
  if (!copy) return;
  copy->name = start;
  copy->transform().SetLocalEulerAngles(Vec3(0, 180, 0));
  copy->transform().SetAsFirstSibling();
}

void MapTool::JoinPieces(const std::vector<Transform*>& pieces) {
  for (size_t i = 1; i < pieces.size(); ++i) {
    Transform* end = pieces[i - 1]->Find("endPosition");
    if (!end) {
      Log::Warn("MapTool: road piece {} has no endPosition; the road stops there", pieces[i - 1]->gameObject().name);
      return;
    }
    Transform& next = *pieces[i];
    const Vec3 scale = next.localScale();
    // Under the marker, a zero position and identity rotation put the piece exactly on it. Moving
    // back then keeps that world pose. Pieces go front to back because each marker must already be
    // in its final place.
    next.SetParent(end, true);
    next.SetLocalPosition(Vec3(0));
    next.SetLocalRotation(Quat(1, 0, 0, 0));
    next.SetParent(&transform(), true);
    // The detour through the end marker must change neither the piece's scale nor the road order.
    next.SetLocalScale(scale);
    next.SetSiblingIndex(static_cast<int>(i));
  }
}

void MapTool::PlaceRoadEnds(const std::vector<Transform*>& pieces) {
  Transform* gameRoot = transform().parent();
  if (pieces.empty() || !gameRoot) return;
  std::shared_ptr<Template> field = InGameTemplate::Load(kRoadEndTemplate);
  if (!field) {
    Log::Warn("MapTool: no road end {}; the world stops where the road does", kRoadEndTemplate);
    return;
  }
  Transform* group = gameRoot->Find(kRoadEndGroup);
  if (group) {
    for (Transform* old : group->children()) DestroyImmediate(&old->gameObject());
  } else {
    GameObject* made = GameObject::Create(kRoadEndGroup);
    made->transform().SetParent(gameRoot, false);
    group = &made->transform();
  }
  // The start plaza reaches back behind its start; its "backPosition" marks where it ends.
  const Transform& first = *pieces.front();
  // Without the marker the field sits at the first piece's own origin, turned half round from that
  // piece's heading.
  if (const Transform* back = first.Find("backPosition"))
    PlaceRoadEnd(*field, *group, back->position(), back->rotation());
  else
    PlaceRoadEnd(*field, *group, first.position(), first.rotation() * Math::Euler(Vec3(0, 180, 0)));
  if (const Transform* end = pieces.back()->Find("endPosition"))
    PlaceRoadEnd(*field, *group, end->position(), end->rotation());
}

void MapTool::PlaceRoadEnd(const Template& field, Transform& group, const Vec3& position, const Quat& rotation) {
  if (GameObject* copy = TemplateInstantiator::Instantiate(field, &group))
    copy->transform().SetPositionAndRotation(position, rotation);
}

}  // namespace holm
