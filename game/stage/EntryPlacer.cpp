/*
 * Turns description entries into objects under a group. PlaceList walks one list and stops at the
 * first entry that cannot be placed; PlaceEntry loads the template, makes the copy, names it, sets
 * its placement and then applies its options. Problems go to the shared report with the list name
 * and index.
 */
#include "game/stage/EntryPlacer.h"

#include "engine/scene/GameObject.h"
#include "engine/template/TemplateInstantiator.h"
#include "game/stage/InGameTemplate.h"
#include "game/stage/OptionLayout.h"

namespace holm {

namespace {

// Reads three values from `first` on, which must exist: 125, -40, 0 become 12.5, -4, 0.
Vec3 Tenths(const std::vector<int>& values, size_t first) {
  return Vec3(static_cast<float>(values[first]) / 10.f, static_cast<float>(values[first + 1]) / 10.f,
              static_cast<float>(values[first + 2]) / 10.f);
}

}  // namespace

void EntryPlacer::PlaceList(const std::vector<GSE_SubClass>& entries, Transform& group, const std::string& groupName,
                            const std::string& listName) {
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::string where = listName + "[" + std::to_string(i) + "]";
    if (!PlaceEntry(entries[i], group, groupName, where)) {
      // Of 5 entries, a failure at index 2 reports 2 skipped; a failing last entry skips none.
      if (i + 1 < entries.size())
        _problems.Report(listName, "the " + std::to_string(entries.size() - i - 1) + " entries after it are skipped");
      return;
    }
  }
}

bool EntryPlacer::PlaceEntry(const GSE_SubClass& entry, Transform& group, const std::string& groupName,
                             const std::string& where) {
  const std::string name = entry.TemplateName();
  const std::string path = "Prefabs/Ingame/" + groupName + "/" + name;
  std::shared_ptr<Template> source = name.empty() ? nullptr : InGameTemplate::Load(path);
  if (!source) {
    _problems.Report(where, "no template " + path);
    return false;
  }
  GameObject* placed = TemplateInstantiator::Instantiate(*source, &group);
  if (!placed) {
    _problems.Report(where, "template " + path + " made nothing");
    return false;
  }
  placed->name = name;
  ApplyPlacement(placed->transform(), entry.Transform);
  OptionLayout::Apply(*placed, entry.Option, OptionContext{_problems, where + " " + name, _roadRoot});
  return true;
}

// Seven values set position and angles; the seventh is ignored and the scale stays as the template
// has it.
void EntryPlacer::ApplyPlacement(Transform& placed, const std::vector<int>& values) {
  if (values.size() >= 3) placed.SetLocalPosition(Tenths(values, 0));
  if (values.size() >= 6) placed.SetLocalEulerAngles(Tenths(values, 3));
  if (values.size() >= 9) placed.SetLocalScale(Tenths(values, 6));
}

}  // namespace holm
