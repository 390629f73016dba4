#pragma once
// How the opponent ghost's drive stands when a two-player run is judged; left to the match code.
namespace holm {

enum class GhostStatus : int { None = -1, Cleared = 2, Out = 3 };

}  // namespace holm
