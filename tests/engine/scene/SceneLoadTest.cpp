/*
 * Checks scene switching through engine.scenes() with a builder callback in place of scene files.
 * The builder fills the Scene it is handed and returns whether it knew the path; the manager then
 * either swaps scenes or keeps the current one.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/app/Engine.h"

using namespace holm;
using namespace holm::test;

TEST(SceneLoad, AsyncLoadHoldsAtNinetyPercentUntilActivationAllowed) {
  Calls().clear();
  Engine engine;
  engine.scenes().SetBuilder([](const std::string& path, Scene& scene) {
    if (path != "Scene/Main") return false;
    // The object is created in the scene being built, not the active one, so it sleeps until
    // activation.
    GameObject* g = World::Current().CreateObject("lobby", nullptr, &scene);
    AddRecorder(g, "lobby");
    return true;
  });
  GameObject* old = GameObject::Create("intro");
  GameObject* kept = GameObject::Create("_Managers");
  DontDestroyOnLoad(kept);
  // A handle can be asked whether its object still exists; the raw pointer would dangle once the
  // old scene is unloaded.
  Handle<GameObject> oldHandle(old);

  auto op = engine.scenes().LoadSceneAsync("Scene/Main");
  op->allowSceneActivation = false;
  bool completed = false;
  // Looks up "lobby" from inside the callback, so the flag becomes true only if the new scene is
  // already active when completion is reported.
  op->OnCompleted([&](AsyncOperation&) { completed = GameObject::Find("lobby") != nullptr; });
  engine.RunFrames(3);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(GameObject::Find("lobby"), nullptr);  // built but asleep
  EXPECT_TRUE(oldHandle);
  // Components of a sleeping scene have not woken (tags are set after AddComponent).
  EXPECT_TRUE(std::find(Calls().begin(), Calls().end(), "r.Awake") == Calls().end());

  op->allowSceneActivation = true;
  engine.Frame(1 / 60.f);
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(completed);
  EXPECT_FALSE(oldHandle);
  EXPECT_EQ(GameObject::Find("_Managers"), kept);
  // The builder had set the tag before the scene woke, so Awake is logged as "lobby" and not "r".
  EXPECT_NE(std::find(Calls().begin(), Calls().end(), "lobby.Awake"), Calls().end());
}

TEST(SceneLoad, UnknownSceneFailsAndKeepsTheCurrentOne) {
  Engine engine;
  engine.scenes().SetBuilder([](const std::string&, Scene&) { return false; });
  GameObject* current = GameObject::Create("current");
  // The builder's false makes the load fail before the current scene is given up.
  EXPECT_FALSE(engine.scenes().LoadScene("Scene/Nope"));
  EXPECT_EQ(GameObject::Find("current"), current);
}
