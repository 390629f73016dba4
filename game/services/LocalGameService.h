#pragma once
// The game service of a desktop: a local profile, the sign-in state, unlocked achievements and the
// best score per leaderboard, kept in "gameservice.json" of the data directory.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace holm {

class LocalGameService {
 public:
  static constexpr const char* kFile = "gameservice.json";
  static constexpr size_t kMaxNameLength = 24;

  explicit LocalGameService(std::filesystem::path file);

  // A display name as the service keeps it: printable ASCII without "|", trimmed and cut to length;
  // nullopt when nothing is left.
  static std::optional<std::string> CleanName(const std::string& name);

  bool HasProfile() const { return !_name.empty(); }
  const std::string& displayName() const { return _name; }
  // Makes the profile, once: false when there is one already or the name is not usable.
  bool CreateProfile(const std::string& name);

  // A silent sign-in: only a profile that was not signed out.
  bool SignInSilently();
  // An interactive sign-in: needs a profile.
  bool SignIn();
  void SignOut();
  bool signedIn() const { return _signedIn; }
  // A fresh code for each sign-in, for the cloud back-end; a secret, never logged.
  const std::string& serverAuthCode() const { return _authCode; }

  bool Unlock(const std::string& achievementId);
  bool IsUnlocked(const std::string& achievementId) const { return _achievements.count(achievementId) != 0; }
  // Keeps the best score; false when not signed in or not saved.
  bool Report(const std::string& leaderboardId, int score);
  std::optional<int> Best(const std::string& leaderboardId) const;

 private:
  void Load();
  bool Save() const;
  void StartSession();

  std::filesystem::path _file;
  std::string _name;
  bool _signedOut = false;
  bool _signedIn = false;
  std::string _authCode;
  std::set<std::string> _achievements;
  std::map<std::string, int> _best;
};

}  // namespace holm
