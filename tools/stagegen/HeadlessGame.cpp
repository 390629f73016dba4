/*
 * Sets up an engine that runs without a window and drives the game scene in it. The constructor
 * points the process-wide data folder and resource store at this object's own places and the
 * destructor clears both, so two instances alive at once would disturb each other. After
 * construction LoadGameScene comes first and SetStage second; loader and group look up their root
 * objects by name on each call and give null when the root is not there.
 */
#include "HeadlessGame.h"

#include <cstdlib>

#include "app/GameComponents.h"
#include "engine/app/launch/App.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/platform/DataDirectory.h"
#include "engine/resources/ResourceStore.h"
#include "engine/routine/Routines.h"
#include "engine/template/TemplateSceneBuilder.h"
#include "game/stage/GameScene.h"

namespace holm {

HeadlessGame::HeadlessGame(const std::vector<std::filesystem::path>& roots)
    : _audio(std::make_unique<NullAudioBackend>()) {
  RegisterGameComponents();
  for (EngineSystem* system :
       std::initializer_list<EngineSystem*>{&_input, &_events, &_routines, &_tweens, &_physics, &_audio})
    _engine.AddSystem(system);
  ResourceStore::Get().UnmountAll();
  for (const std::filesystem::path& root : roots) ResourceStore::Get().Mount(root);
  InstallTemplateSceneBuilder(_engine.scenes());
}

HeadlessGame::~HeadlessGame() { ResourceStore::Get().UnmountAll(); }

HeadlessGame::ScratchData::ScratchData() {
  // mkdtemp replaces the six X characters in place, so pattern holds the real, unique folder name
  // afterwards.
  std::string pattern = (std::filesystem::temp_directory_path() / "holm-headless-XXXXXX").string();
  if (mkdtemp(pattern.data())) path = pattern;
  DataDirectory::SetOverride(path);
}

HeadlessGame::ScratchData::~ScratchData() {
  DataDirectory::SetOverride({});
  // The overload with an error code is used because a destructor must not throw.
  std::error_code ignored;
  if (!path.empty()) std::filesystem::remove_all(path, ignored);
}

void HeadlessGame::RegisterGameComponents() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  App::RegisterEngineComponents();
  // The qualified name picks the free function; without it the call would find this method again.
  holm::RegisterGameComponents();
}

bool HeadlessGame::AttachOffscreenRender(int width, int height) {
  // A second call keeps the first renderer, whatever size it asks for.
  if (_render) return true;
  _render = RenderSystem::CreateOffscreen(width, height);
  if (_render) _engine.AddSystem(_render.get());
  return _render != nullptr;
}

bool HeadlessGame::LoadGameScene() { return _engine.scenes().LoadScene(GameScene::GetScenePath()); }

GameScene* HeadlessGame::loader() const {
  GameObject* root = GameObject::Find("UIRoot");
  return root ? root->GetComponent<GameScene>() : nullptr;
}

Transform* HeadlessGame::group(const char* name) const {
  GameObject* root = GameObject::Find("GameRoot");
  return root ? root->transform().Find(name) : nullptr;
}

bool HeadlessGame::SetStage(GameMode gm, int stageNumber) {
  GameScene* scene = loader();
  if (!scene) return false;
  Routines::Start(*scene, scene->SetStage(gm, stageNumber, {}));
  return true;
}

}  // namespace holm
