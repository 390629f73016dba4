#pragma once
// The game's asset tree mounted with every engine component and loader, for tests of car content.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/app/launch/App.h"
#include "engine/render/RenderAssets.h"
#include "engine/resources/ResourceStore.h"
#include "engine/template/Template.h"

namespace holm::test {

inline void MountCarAssets() {
  static const bool mounted = [] {
    App::RegisterEngineComponents();
    ResourceStore& store = ResourceStore::Get();
    store.Mount(HOLM_ASSETS_DIR);
    // The synthesised sounds.
    store.Mount(HOLM_GENERATED_ASSETS_DIR);
    Template::InstallLoader(store);
    RenderAssets::Register(store);
    return true;
  }();
  (void)mounted;
}

inline nlohmann::json CarTable() {
  const auto text = ResourceStore::Get().ReadText("Json/parserData/Car_Table_List");
  return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
}

}  // namespace holm::test
