/*
 * Checks how the UIManager keeps its stack of shown views, its cache of hidden ones and a running
 * depth counter in step. Show pushes a view, reusing a cached one if there is one; Hide takes it
 * off and caches it or, when asked, destroys it; HideForce, GoHome and Cleanse take views off by
 * rules of their own. Stack, depth and active state are checked at once, but destruction by Hide
 * or Cleanse only after a Frame.
 */
#include "ViewStackFixture.h"

using namespace holm;
using namespace holm::uitest;

TEST_F(ViewStackTest, CreateLooksInUiThenPopupThenViewAndKeepsTheTemplatePlacement) {
  struct Case {
    std::vector<const char*> folders;
    const char* expected;
  };
  const std::vector<Case> cases{
      {{"UI/", "UI/Popup/", "UI/View/"}, "UI/"}, {{"UI/Popup/", "UI/View/"}, "UI/Popup/"}, {{"UI/View/"}, "UI/View/"}};
  for (size_t i = 0; i < cases.size(); ++i) {
    const std::string name = "Dup" + std::to_string(i);
    // Each case leaves out one more folder from the front, and each template has a child named
    // after its folder, which shows which one was loaded.
    for (const char* folder : cases[i].folders)
      Write(folder + name, std::string(R"({ "transform": { "position": [1, 2, 3] }, "components": [ { "type": "A" } ],
                                         "children": [ { "name": ")") +
                               folder + R"(" } ] })");
    ViewBase* view = ViewBase::Create(name);
    ASSERT_NE(view, nullptr) << name;
    EXPECT_EQ(view->gameObject().name, name);
    EXPECT_EQ(view->viewName(), name);
    EXPECT_EQ(view->transform().parent(), ui->uiRootTransform());
    EXPECT_EQ(view->transform().localPosition(), Vec3(1, 2, 3));
    ASSERT_EQ(view->transform().childCount(), 1);
    EXPECT_EQ(view->transform().GetChild(0)->gameObject().name, cases[i].expected) << name;
  }
  EXPECT_EQ(ViewBase::Create("Nope"), nullptr);
}

TEST_F(ViewStackTest, DepthCounterRisesPerShowAndFallsOnlyWhenTheTopIsHidden) {
  ProbeView* a = Show("A");
  ASSERT_NE(a, nullptr);
  // The counter starts at 0. A is placed at 0 + 3 and adds its _maxDepth of 10, giving 13; B is
  // then placed at 13 + 3 = 16 and ends at 16 + 4 = 20.
  EXPECT_EQ(a->offsetDepth(), 3);
  EXPECT_EQ(ui->topViewDepth(), 13);
  ProbeView* b = Show("B");
  EXPECT_EQ(b->offsetDepth(), 16);
  EXPECT_EQ(ui->topViewDepth(), 20);
  EXPECT_EQ(ui->uiRootTransform()->children().back(), &b->transform());  // drawn last

  // Hiding a view below the top: B stays on top, A is cached, the counter keeps A's share.
  ui->Hide("A");
  EXPECT_TRUE(ui->IsTopView("B"));
  EXPECT_EQ(ui->viewStackCount(), 1);
  EXPECT_TRUE(ui->IsCached("A"));
  EXPECT_FALSE(a->gameObject().activeSelf());
  EXPECT_EQ(ui->topViewDepth(), 20);

  ui->Hide("B");
  // Only B's 7 come off. A left from below the top, so its 13 remain although the stack is empty.
  EXPECT_EQ(ui->topViewDepth(), 13);
  EXPECT_EQ(ui->viewStackCount(), 0);
  // Hiding what is not shown changes nothing.
  ui->Hide("B");
  ui->Hide("Nope");
  EXPECT_EQ(ui->topViewDepth(), 13);
}

TEST_F(ViewStackTest, ShowingTheTopViewAgainIsRefusedAndAHiddenViewIsReused) {
  Options first;
  first.Set("value", 1);
  ProbeView* a = Show("A", first);
  LogCapture log;
  EXPECT_EQ(Show("A"), nullptr);
  EXPECT_TRUE(log.Contains("UIManager Show() : already exists A"));
  EXPECT_EQ(ui->viewStackCount(), 1);

  ui->Hide("A");
  Options second;
  second.Set("value", 2);
  ProbeView* again = Show("A", second);
  EXPECT_EQ(again, a);
  // The cached object is reused, yet Initialize runs again on the second show, so it sees the new
  // options.
  EXPECT_EQ(a->initializeCount, 2);
  EXPECT_EQ(a->lastValue, 2);
  EXPECT_TRUE(a->gameObject().activeSelf());
  EXPECT_EQ(a->transform().localScale(), Vec3(1));

  // Hidden for good: the next show makes a new one.
  ui->Hide("A", true);
  EXPECT_FALSE(ui->IsCached("A"));
  Frame();
  EXPECT_EQ(GameObject::Find("A"), nullptr);
  ProbeView* fresh = Show("A");
  ASSERT_NE(fresh, nullptr);
  // A count of 1 tells a new object from a reused one; its address could not, as freed memory may
  // be handed out again.
  EXPECT_EQ(fresh->initializeCount, 1);

  LogCapture missing;
  EXPECT_EQ(ui->Show("Nope"), nullptr);
  EXPECT_TRUE(missing.Contains("UIManager Show() : prefab cannot be found Nope"));
}

TEST_F(ViewStackTest, BackKeyGoesToTheTopViewOnlyOncePerPress) {
  ProbeView* a = Show("A");
  ProbeView* b = Show("B");
  Frame();
  EXPECT_EQ(b->backKeyCount, 0);
  Input::InjectKey(KeyCode::Escape, true);
  Frame();
  Frame();  // held, not pressed again
  EXPECT_EQ(b->backKeyCount, 1);
  EXPECT_EQ(a->backKeyCount, 0);

  // A frame between release and press lets the next press count as a new one.
  Input::InjectKey(KeyCode::Escape, false);
  ui->Cleanse();
  Frame();
  Input::InjectKey(KeyCode::Escape, true);
  Frame();  // empty stack: nobody is asked
  Input::InjectKey(KeyCode::Escape, false);
  Frame();
  ProbeView* fresh = Show("A");
  Input::InjectKey(KeyCode::Escape, true);
  Frame();
  EXPECT_EQ(fresh->backKeyCount, 1);
}

TEST_F(ViewStackTest, CleanseEmptiesStackAndCacheAndDestroysCachedViews) {
  ProbeView* a = Show("A");
  Show("B");
  ProbeView* c = Show("C");
  ui->Hide("C");
  // Handles turn false once their object is destroyed, where the raw pointers a and c would
  // dangle.
  Handle<GameObject> cached(&c->gameObject());
  Handle<GameObject> shown(&a->gameObject());
  ui->Cleanse();
  EXPECT_EQ(ui->viewStackCount(), 0);
  EXPECT_FALSE(ui->IsCached("C"));
  EXPECT_EQ(ui->topViewDepth(), 0);
  EXPECT_FALSE(shown->activeSelf());
  Frame();
  EXPECT_FALSE(cached);
  EXPECT_FALSE(shown);  // neither stack nor cache could reach it again
  EXPECT_EQ(ui->uiRootTransform()->childCount(), 0);
  // Nothing old comes back: C is made anew.
  EXPECT_NE(Show("C"), nullptr);
}

TEST_F(ViewStackTest, BaseViewsHideTheViewsDownToThePreviousBaseView) {
  ProbeView* b = Show("B");
  ProbeView* lobby = Show("Lobby");
  EXPECT_FALSE(b->gameObject().activeSelf());  // no base view below: all of the stack
  ProbeView* a = Show("A");
  // The stack is now B, Lobby, A, Home2. Home2 hides A and Lobby and stops there, as Lobby is the
  // previous base view; B was already hidden by Lobby.
  Show("Home2");
  EXPECT_FALSE(a->gameObject().activeSelf());
  EXPECT_FALSE(lobby->gameObject().activeSelf());

  ui->Hide("Home2");
  EXPECT_TRUE(a->gameObject().activeSelf());
  EXPECT_TRUE(lobby->gameObject().activeSelf());
  EXPECT_FALSE(b->gameObject().activeSelf());  // below the previous base view
  EXPECT_TRUE(ui->IsTopView("A"));

  ui->Hide("A");
  ui->Hide("Lobby");
  EXPECT_TRUE(b->gameObject().activeSelf());
}

TEST_F(ViewStackTest, GoHomeLeavesOneViewAndForceHideSkipsTheDepthCounter) {
  Show("Lobby");
  Show("A");
  Show("B");
  Show("C");
  ui->HideForce("B");
  EXPECT_EQ(ui->viewStackCount(), 3);
  EXPECT_TRUE(ui->IsCached("B"));
  EXPECT_EQ(ui->topViewDepth(), 3 + 13 + 7 + 3);

  // GoHome takes C's 3 and A's 13 off the 26, which leaves 10.
  ui->GoHome();
  EXPECT_EQ(ui->viewStackCount(), 1);
  EXPECT_TRUE(ui->IsTopView("Lobby"));
  EXPECT_TRUE(ui->IsCached("A"));
  EXPECT_TRUE(ui->IsCached("C"));
  EXPECT_EQ(ui->topViewDepth(), 3 + 7);  // B's share stays: it left by the force hide
}

TEST_F(ViewStackTest, AViewDestroyedBehindTheStacksBackLeavesIt) {
  ProbeView* a = Show("A");
  ProbeView* b = Show("B");
  // No frame runs before the next checks, so the manager must notice the dead view when asked, not
  // in a per-frame sweep.
  DestroyImmediate(&b->gameObject());
  EXPECT_TRUE(ui->IsTopView("A"));
  EXPECT_EQ(ui->PeekViewStack(), a);
  ui->Hide("A");
  DestroyImmediate(&a->gameObject());
  EXPECT_NE(Show("A"), nullptr);  // the dead cache entry is not handed out
}
