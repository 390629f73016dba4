/*
 * Joins the match protocol to the rest of the game. Requests reach the protocol through the
 * bridge's handler, and the outlet carries its events and questions to the bridge, the player's
 * data and the sign-in. The service and the protocol are made together once the instance is kept;
 * each update then polls the network and advances the protocol. Match events meant for a run go to
 * the game view, and are dropped when there is none.
 */
#include "game/match/GPGSMultiManager.h"

#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "game/data/MatchWire.h"
#include "game/data/MetaInfo.h"
#include "game/match/MatchdClient.h"
#include "game/progress/MainManager.h"
#include "game/services/AdaptManager.h"
#include "game/services/GPGSManager.h"
#include "game/stage/GameView.h"
#include "game/ui/UIManager.h"

namespace holm {

namespace {

constexpr int kSignInForMatch = static_cast<int>(SENDTYPE::GAME_MULTIGAME);

uint16_t SettingsPort() {
  const int port = Settings::Get().GetInt("match.port", matchwire::kDefaultPort);
  // A port outside 1 to 65535 falls back to the default; cast unchecked, 70000 would become 4464.
  return port > 0 && port < 65536 ? static_cast<uint16_t>(port) : matchwire::kDefaultPort;
}

// Each function looks its manager up when it is called, so a country or sign-in that changes later
// is still seen.
MatchProtocol::Outlet AppOutlet() {
  MatchProtocol::Outlet outlet;
  outlet.receiveString = [](const std::string& text) { AdaptManager::Instance()->AdaptReceiveString(text); };
  outlet.receive = [](RECVTYPE type) { AdaptManager::Instance()->Receive(type); };
  outlet.native = [](SENDTYPE type) { AdaptManager::Instance()->send(type); };
  outlet.nation = [] { return MainManager::Instance()->nation; };
  outlet.displayName = [] {
    LocalGameService* service = GPGSManager::Instance()->service();
    return service && service->HasProfile() ? service->displayName() : std::string();
  };
  outlet.signedIn = [] { return MainManager::Instance()->signIn; };
  outlet.signInForMatch = [] { GPGSManager::Instance()->SignIn(kSignInForMatch); };
  outlet.multiStageCount = [] { return MetaInfo::multiStageCount; };
  return outlet;
}

GameView* RunningView() { return UIManager::Instance()->GetView<GameView>(); }

// The match events the run controller takes, when one exists.
void HandEventsToTheRun(AdaptManager& adapt) {
  using Fields = std::vector<std::string>;
  adapt.SetReceiver(RECVTYPE::GAME_CROSSDATA, [](int, const Fields& fields) {
    if (GameView* view = RunningView()) view->RecvGhostData(fields[0]);
  });
  // The lambda copies its action, because the loop's pair is gone by the time the event fires.
  for (const auto& [event, action] : {std::pair{RECVTYPE::GAME_SELFDISCONNECT, GameAction::GA_SELFDISCONNECT},
                                      std::pair{RECVTYPE::GAME_ENEMYDISCONNECT, GameAction::GA_ENEMYDISCONNECT}})
    adapt.AddFollower(event, [action = action](int, const Fields&) {
      if (GameView* view = RunningView()) view->RunGameAction(action);
    });
}

}  // namespace

void GPGSMultiManager::Install() {
  GPGSMultiManager* manager = Instance();
  AdaptManager* adapt = AdaptManager::Instance();
  adapt->SetMatchRequestHandler(
      [manager = Handle<GPGSMultiManager>(manager)](SENDTYPE type, int num1, int num2, const std::string& str) {
        // A request that comes after the manager is gone is dropped, which a bare pointer could
        // not tell.
        if (GPGSMultiManager* kept = manager.Get()) kept->protocol().Receive(type, num1, num2, str);
      });
  HandEventsToTheRun(*adapt);
}

void GPGSMultiManager::OnKept() {
  // The protocol keeps a reference to the service, so the service is made first and, being
  // declared first, destroyed last.
  _service = std::make_unique<MatchdClient>(Settings::Get().GetString("match.address", "127.0.0.1"), SettingsPort());
  _protocol = std::make_unique<MatchProtocol>(*_service, AppOutlet());
}

void GPGSMultiManager::Update() {
  if (!_service) return;
  // Polling first lets a ping that has just arrived reset the missed count before a tick judges
  // it.
  _service->Poll();
  _protocol->Advance(Time::unscaledDeltaTime());
}

}  // namespace holm
