/*
 * Enters the scene scripts, views, scroll lists and their items into the shared component
 * registry, each under a string equal to its class name. The registration has to run before a
 * scene or view template that carries one of these scripts is built. The function keeps no state
 * of its own; all it does is add to the registry.
 */
#include "game/screens/ScreenComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/screens/AgreeScene.h"
#include "game/screens/ExitGamePopup.h"
#include "game/screens/GameCenterPopup.h"
#include "game/screens/GameOptionPopup.h"
#include "game/screens/GamePausePopup.h"
#include "game/screens/GameResultPopup.h"
#include "game/screens/GdprPopup.h"
#include "game/screens/GdprScene.h"
#include "game/screens/IntroScene.h"
#include "game/screens/IntroView.h"
#include "game/screens/LanguagePopup.h"
#include "game/screens/LoadingPopup.h"
#include "game/screens/LocalizedLabel.h"
#include "game/screens/MainScene.h"
#include "game/screens/MainView.h"
#include "game/screens/MessagePopup.h"
#include "game/screens/MoreButton.h"
#include "game/screens/NoticePopup.h"
#include "game/screens/RewardPopup.h"
#include "game/screens/ScrollItem_Car.h"
#include "game/screens/ScrollItem_Car2.h"
#include "game/screens/ScrollItem_Stage.h"
#include "game/screens/ScrollList_Car.h"
#include "game/screens/ScrollList_Car2.h"
#include "game/screens/ScrollList_Stage.h"
#include "game/screens/ShopPopup.h"
#include "game/screens/StageEntry.h"
#include "game/screens/StatusInfoPopup.h"
#include "game/screens/UIMoregames.h"

namespace holm {

// A new script needs its header included above and a line here. The string is the key in the
// registry and is not derived from the type, so renaming a class does not change it.
void RegisterScreenComponents() {
  ComponentRegistry& registry = ComponentRegistry::Get();
  registry.Add<IntroScene>("IntroScene");
  registry.Add<IntroView>("IntroView");
  registry.Add<MainScene>("MainScene");
  registry.Add<MainView>("MainView");
  // A list and its item are separate entries, because they are separate components:
  // ScrollItem_Car, for one, looks its ScrollList_Car up through its parents.
  registry.Add<ScrollList_Stage>("ScrollList_Stage");
  registry.Add<ScrollItem_Stage>("ScrollItem_Stage");
  registry.Add<ScrollList_Car>("ScrollList_Car");
  registry.Add<ScrollItem_Car>("ScrollItem_Car");
  registry.Add<ScrollList_Car2>("ScrollList_Car2");
  registry.Add<ScrollItem_Car2>("ScrollItem_Car2");
  registry.Add<ShopPopup>("ShopPopup");
  registry.Add<StatusInfoPopup>("StatusInfoPopup");
  registry.Add<StageEntry>("StageEntry");
  registry.Add<GameResultPopup>("GameResultPopup");
  registry.Add<LoadingPopup>("LoadingPopup");
  registry.Add<LocalizedLabel>("LocalizedLabel");
  // NoticePopup, MessagePopup and RewardPopup return this same string from GetViewName; it is
  // written out in both places, and the compiler does not keep the two equal.
  registry.Add<NoticePopup>("NoticePopup");
  registry.Add<MessagePopup>("MessagePopup");
  registry.Add<GamePausePopup>("GamePausePopup");
  registry.Add<ExitGamePopup>("ExitGamePopup");
  registry.Add<GameOptionPopup>("GameOptionPopup");
  registry.Add<GameCenterPopup>("GameCenterPopup");
  registry.Add<RewardPopup>("RewardPopup");
  registry.Add<LanguagePopup>("LanguagePopup");
  registry.Add<GdprPopup>("GdprPopup");
  registry.Add<AgreeScene>("AgreeScene");
  registry.Add<GdprScene>("GdprScene");
  registry.Add<UIMoregames>("UIMoregames");
  registry.Add<MoreButton>("MoreButton");
}

}  // namespace holm
