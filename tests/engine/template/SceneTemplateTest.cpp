/*
 * Checks the builder that turns a template file into a scene. InstallTemplateSceneBuilder connects
 * it to engine.scenes(); a load then reads the file, builds the objects asleep, and on activation
 * the children of the file's top object become the scene's roots. A file that cannot be read makes
 * the load fail and leaves the current scene running.
 */
#include "TemplateFixture.h"
#include "engine/scene/Scene.h"
#include "engine/template/TemplateSceneBuilder.h"

using namespace holm;
using namespace holm::test;

namespace {
// Looks for one exact "label.Method" entry and says nothing about its order.
bool Called(const std::string& call) { return std::find(Calls().begin(), Calls().end(), call) != Calls().end(); }
}  // namespace

TEST_F(TemplateTest, SceneTemplateChildrenBecomeTheSceneRootsOnActivation) {
  Write("Prefabs/Leaf", R"({ "components": [ { "type": "Probe", "label": "leaf" } ] })");
  Write("Scene/Main", R"({ "name": "Main", "transform": { "position": [0, 5, 0] }, "children": [
      { "name": "UIRoot", "components": [ { "type": "Probe", "label": "ui", "target": "GameRoot/Player" } ] },
      { "name": "GameRoot", "transform": { "position": [1, 0, 0] },
        "children": [ { "name": "Player", "components": [ { "type": "Probe", "label": "player" } ] } ] },
      { "template": "Prefabs/Leaf", "name": "Extra" } ] })");
  InstallTemplateSceneBuilder(engine.scenes());
  // Held by handle because activation destroys this object along with the old scene.
  Handle<GameObject> intro(GameObject::Create("intro"));

  LogCapture log;
  auto op = engine.scenes().LoadSceneAsync("Scene/Main");
  // Must be set before the first frame, or the scene could activate before its sleeping state is
  // checked.
  op->allowSceneActivation = false;
  engine.Frame(1 / 60.f);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(Called("ui.Awake"));  // built but asleep
  EXPECT_TRUE(intro);

  op->allowSceneActivation = true;
  engine.Frame(1 / 60.f);
  ASSERT_TRUE(op->isDone());
  EXPECT_TRUE(op->succeeded());
  EXPECT_FALSE(intro);
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();

  std::vector<std::string> roots;
  for (GameObject* g : World::Current().activeScene().GetRootGameObjects()) roots.push_back(g->name);
  // "Main" is absent: the top object is only a container, and its children keep the file's order.
  EXPECT_EQ(roots, (std::vector<std::string>{"UIRoot", "GameRoot", "Extra"}));
  GameObject* player = GameObject::Find("Player");
  ASSERT_NE(player, nullptr);
  // The path "GameRoot/Player" starts at the container and so leads from one scene root into
  // another; the link has to survive the container's removal.
  EXPECT_EQ(GameObject::Find("UIRoot")->GetComponent<Probe>()->target.Get(), player);
  EXPECT_TRUE(GameObject::Find("UIRoot")->GetComponent<Probe>()->targetSetAtAwake);
  // The container's placement is kept in the roots' world placement.
  EXPECT_EQ(player->transform().position(), Vec3(1, 5, 0));
  // The container's (0, 5, 0) plus GameRoot's (1, 0, 0) gives the player's (1, 5, 0). Waking
  // reaches plain objects, nested children and template instances alike.
  EXPECT_TRUE(Called("ui.Awake") && Called("player.Awake") && Called("leaf.Awake"));
}

TEST_F(TemplateTest, BrokenOrMissingSceneFailsAndKeepsTheCurrentScene) {
  // The array and the outer object are left unclosed, so parsing fails before any object can be
  // built.
  Write("Scene/Broken", R"({ "children": [ { "name": "A" } )");
  InstallTemplateSceneBuilder(engine.scenes());
  GameObject* current = GameObject::Create("current");
  LogCapture log;
  // The synchronous load reports failure through its return value, and each failed path is logged
  // once.
  EXPECT_FALSE(engine.scenes().LoadScene("Scene/Broken"));
  EXPECT_EQ(log.Count("Scene/Broken: not valid JSON"), 1);
  EXPECT_FALSE(engine.scenes().LoadScene("Scene/Missing"));
  EXPECT_EQ(log.Count("Scene/Missing"), 1);
  EXPECT_EQ(GameObject::Find("current"), current);
}
