#include "ViewStackFixture.h"
#include "engine/core/Time.h"
#include "game/ui/ParticleGenerator.h"

using namespace holm;
using namespace holm::uitest;

TEST_F(ViewStackTest, DelayedActionsRunInOrderOnePerFrameEndAfterTheDelay) {
  ProbeView* a = Show("A");
  std::vector<std::string> ran;
  a->DelayedExecutor(0.f, "steps", {[&] { ran.push_back("first"); }, nullptr, [&] { ran.push_back("second"); }});
  EXPECT_TRUE(ran.empty());
  Frame();
  EXPECT_EQ(ran, std::vector<std::string>{"first"});
  Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));

  // Game time: nothing while the time scale is 0, then after the delay.
  bool late = false;
  a->DelayedExecutor(0.5f, "late", [&] { late = true; });
  Time::SetTimeScale(0);
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_FALSE(late);
  Time::SetTimeScale(1);
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_FALSE(late);
  for (int i = 0; i < 15; ++i) Frame();
  EXPECT_TRUE(late);
}

TEST_F(ViewStackTest, FindChildComponentSaysWhatIsMissing) {
  ProbeView* a = Show("A");
  EXPECT_EQ(ViewBase::FindChildComponent<Transform>(&a->transform(), "btnNo"), a->transform().Find("btnNo"));
  LogCapture log;
  EXPECT_EQ(ViewBase::FindChildComponent<Transform>(nullptr, "btnNo"), nullptr);
  EXPECT_EQ(ViewBase::FindChildComponent<Transform>(&a->transform(), "btnYes"), nullptr);
  EXPECT_EQ(log.Lines(),
            (std::vector<std::string>{"target is null",
                                      "ViewBase FindChildComponent() : cannot be found Transform : A btnYes"}));
}

TEST_F(ViewStackTest, ParticleGeneratorKeepsItsEffectAliveWhileItsViewIsOnTop) {
  Write("Prefabs/Particle/ParticleGenerator", R"({ "components": [ { "type": "ParticleGenerator" } ] })");
  Write("Prefabs/Particle/Spark", R"({ "name": "Spark" })");
  ProbeView* a = Show("A");
  GameObject* holder = ui->SetParticleGenerator(&a->transform(), "Spark", a);
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->transform().localPosition(), Vec3(0, 0, -50));
  Frame();
  ASSERT_EQ(holder->transform().childCount(), 1);
  Frame();
  EXPECT_EQ(holder->transform().childCount(), 1);  // one at a time

  // Another view on top: an effect that ends is not started again until A is on top.
  Show("B");
  DestroyImmediate(&holder->transform().GetChild(0)->gameObject());
  Frame();
  EXPECT_EQ(holder->transform().childCount(), 0);
  ui->Hide("B");
  Frame();
  EXPECT_EQ(holder->transform().childCount(), 1);

  // Outside its rectangle it never starts; the plain particle lands where it is asked.
  GameObject* outside = ui->SetParticleGenerator(&a->transform(), "Spark", a, Vec4(1000, 1000, 10, 10));
  Frame();
  EXPECT_EQ(outside->transform().childCount(), 0);
  GameObject* spark = ui->SetParticle(&a->transform(), "Spark");
  ASSERT_NE(spark, nullptr);
  EXPECT_EQ(spark->transform().parent(), &a->transform());
}

TEST_F(ViewStackTest, ViewsAreComparedByTheirRegisteredType) {
  // The template "UI/View/Alias" carries the type "B": shown under one name, its class is the other.
  Write("UI/View/Alias", R"({ "components": [ { "type": "B" } ] })");
  ViewBase* alias = ui->Show("Alias");
  ASSERT_NE(alias, nullptr);
  EXPECT_EQ(alias->GetClassName(), "B");
  EXPECT_TRUE(ui->IsTopView("B"));
  EXPECT_FALSE(ui->IsTopView("Alias"));
  EXPECT_EQ(ui->GetView("Alias"), alias);
  EXPECT_EQ(ui->GetView("B"), nullptr);
}
