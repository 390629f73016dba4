#pragma once
// The game's side of the process: the component types its templates may name and the first scene.
#include <cstdio>
#include <string>

#include "engine/app/launch/App.h"

namespace holm {

// Registers every game component type; the App registers the engine's.
void RegisterGameComponents();
// Registers the game's types and scene builder and picks the first scene from the command line:
// the intro, or with --stage STAGE straight into that stage. False when STAGE names no stage.
[[nodiscard]] bool PrepareGame(App& app);
// What to tell the player when `option` ("--stage", "--autoplay") names no stage.
std::string NoSuchStage(const char* option, const std::string& name);
// With --autoplay STAGE: starts that stage with the autopilot at the wheel. Null when the name is no
// stage; the App keeps the run, which prints the result line.
class AutoplayRun* PrepareAutoplay(App& app, std::FILE* out = stdout);

}  // namespace holm
