// Coins, stars and extra lives on the road, reached by the car's hull and four probes at once: each
// is counted once, a coin stays for its catch, the others leave an effect behind and go.
#include "ParkingFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "game/world/ItemObject.h"

using namespace holm;
using namespace holm::parkingtest;

namespace {

using test::ItemReport;

constexpr Vec3 kSpot{0, 0, 20};
// Where a pickup's visible part sits above its spot; effects start there.
constexpr Vec3 kBody{0, 1, 20};

class PickupTest : public ParkingTest {
 protected:
  // Returns null when the template does not load or has no ItemObject, so callers can check before
  // use. The index is set before any frame runs on the pickup.
  ItemObject* PlaceItem(const char* name, int itemIndex = 0) {
    GameObject* object = Place(std::string("Prefabs/InGame/Object/") + name, objectGroup, kSpot);
    if (!object) return nullptr;
    auto* item = object->GetComponent<ItemObject>();
    if (item) item->itemIndex = itemIndex;
    return item;
  }
  static bool Near(const Vec3& a, const Vec3& b) { return glm::length(a - b) < 1e-3f; }
};

TEST_F(PickupTest, EveryPickupTemplateLoadsCleanlyAsATriggerOfItsType) {
  const struct {
    const char* name;
    ItemType type;
  } kCases[] = {{"Item_Coin", ItemType::coin}, {"Item_Star", ItemType::star}, {"Item_Life", ItemType::life}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The capture starts before the template is placed, so that messages from loading and
    // instantiating are caught.
    LogCapture log;
    ItemObject* item = PlaceItem(c.name);
    ASSERT_NE(item, nullptr);
    // The streamed text is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    EXPECT_EQ(item->type, c.type);
    EXPECT_FALSE(item->isDestroy);
    const auto colliders = item->gameObject().GetComponentsInChildren<Collider>();
    // Must be an ASSERT, as the next line indexes the first collider.
    ASSERT_EQ(colliders.size(), 1u) << "nothing solid for the car to crash into";
    EXPECT_TRUE(colliders[0]->isTrigger());
    ASSERT_GT(item->transform().childCount(), 0);
  }
  Animator* coinAnimation = PlaceItem("Item_Coin")->transform().GetChild(0)->gameObject().GetComponent<Animator>();
  ASSERT_NE(coinAnimation, nullptr) << "the catch plays on the first child";
  EXPECT_FALSE(coinAnimation->GetBool("isCatch"));
}

TEST_F(PickupTest, ACoinCountsOnceAndStaysToPlayItsCatch) {
  ItemObject* coin = PlaceItem("Item_Coin", 2);
  // The handle shows whether the coin still exists; `coin` may be used below only because the
  // ASSERT on the handle passed.
  Handle<GameObject> object(&coin->gameObject());
  Settle();
  DriveTo(kSpot);
  engine.RunFrames(30);
  ASSERT_TRUE(object) << "the coin shows its catch instead of vanishing";
  // The hull and the four probes all reach the coin, yet a single report with its index 2 is
  // expected.
  EXPECT_EQ(reports->items, (std::vector<ItemReport>{{ItemType::coin, 2}}));
  EXPECT_TRUE(coin->isDestroy);
  EXPECT_TRUE(coin->transform().GetChild(0)->gameObject().GetComponent<Animator>()->GetBool("isCatch"));
  EXPECT_EQ(GameObject::Find("Particle_Item_Coin_Add"), nullptr) << "entering plays the catch, not the effect";

  // Leaves and comes back, so the caught coin is entered a second time.
  DriveTo({0, 0, -30});
  DriveTo(kSpot);
  EXPECT_EQ(reports->items.size(), 1u) << "a caught coin is not counted again";
}

TEST_F(PickupTest, StarsAndLivesLeaveTheirEffectsWhereTheyWereAndGo) {
  const struct {
    const char* name;
    ItemType type;
    std::vector<const char*> effects;
  } kCases[] = {{"Item_Star", ItemType::star, {"Particle_Item_Star_Add"}},
                {"Item_Life", ItemType::life, {"Particle_Item_Life_Add", "Particle_Item_Star_Add2"}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    reports->items.clear();
    // A life is taken only when there is a crash to undo; without this one it would stay on the
    // road.
    reports->crashCount = 1;
    // The previous case left the car on the spot, and the next pickup would appear right under it.
    DriveTo({0, 0, -30});
    Handle<GameObject> object(&PlaceItem(c.name, 0)->gameObject());
    Settle();
    carObject->transform().SetPosition(kSpot);
    // Two frames instead of the four of DriveTo, so the effects are looked up soon after they
    // appear.
    engine.RunFrames(2);
    EXPECT_FALSE(object);
    EXPECT_EQ(reports->items, (std::vector<ItemReport>{{c.type, 0}}));
    for (const char* effect : c.effects) {
      GameObject* spawned = GameObject::Find(effect);
      ASSERT_NE(spawned, nullptr) << effect;
      EXPECT_TRUE(Near(spawned->transform().position(), kBody)) << effect;
      // The effect is an object of its own that outlives the pickup, so it is removed here before
      // the next case.
      DestroyImmediate(spawned);
    }
  }
}

TEST_F(PickupTest, ALifeWaitsForACrashToUndoAndIsTakenAtOnceWhenOneComes) {
  ItemObject* life = PlaceItem("Item_Life");
  Handle<GameObject> object(&life->gameObject());
  Settle();
  DriveTo(kSpot);
  engine.RunFrames(10);
  ASSERT_TRUE(object) << "no crash to undo: the life stays";
  EXPECT_TRUE(reports->items.empty());
  EXPECT_FALSE(life->isDestroy);

  // The car already stands on the life, so no new entry comes. The life has to notice the crash
  // while the car stays inside.
  reports->AddCrashCount(kSpot);
  Settle();
  EXPECT_FALSE(object);
  EXPECT_EQ(reports->items, (std::vector<ItemReport>{{ItemType::life, 0}}));
  // Taking the life brings the crash count from 1 back to 0.
  EXPECT_EQ(reports->crashCount, 0);
  EXPECT_NE(GameObject::Find("Particle_Item_Life_Add"), nullptr);
}

}  // namespace
