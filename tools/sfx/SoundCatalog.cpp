/*
 * A table of the game's sounds that ties a resource path and a description to the function that
 * synthesises the sound. Nothing is rendered when the table is built: a row holds only a callable,
 * and a caller pays for the synthesis when it invokes render. The tool's main program walks the
 * rows in order, either writing the samples to the path plus .wav or printing the row with its
 * measured length. A sound without a row here is neither written nor listed by it.
 */
#include "SoundCatalog.h"

#include "CarLoops.h"
#include "MusicTracks.h"
#include "UiSounds.h"
#include "WorldSounds.h"

namespace holm::sfx {

// The reference stays valid until the program ends, because the table is a function-local static
// that is not changed once built. Callers can iterate over it without copying the strings.
const std::vector<SoundEntry>& SoundCatalog::All() {
  // Built on the first call. Paths must be unique, since two rows with one path would go to one
  // file and the later row would replace the earlier. The loop flag is a label and does not make a
  // sound seamless: a looping row needs a renderer whose end runs on into its start. Descriptions
  // become cells of a markdown table, so a vertical bar in one would split the cell.
  static const std::vector<SoundEntry> entries = {
      {"Sounds/SFX/GU1", "confirm click: a short bright tick", false, &UiSounds::ConfirmClick},
      {"Sounds/SFX/GU2", "cancel click: a short lower, falling tick", false, &UiSounds::CancelClick},
      {"Sounds/SFX/GU3", "purchase: two coin chimes with a sparkle", false, &UiSounds::Purchase},
      {"Sounds/SFX/GU4", "success jingle on the result screen: rising arpeggio to a bell", false, &UiSounds::Success},
      {"Sounds/SFX/GU5", "failure on the result screen: three soft falling notes", false, &UiSounds::Fail},
      {"Sounds/SFX/GU6", "result star lands: a bright chime", false, &UiSounds::StarEarned},
      {"Sounds/SFX/GU7", "car selected: two rising plucks with a light swish", false, &UiSounds::CarSelected},
      {"Sounds/SFX/GU8", "lobby title slides in: a swoosh ending in a shimmer", false, &UiSounds::TitleSwoosh},
      {"Sounds/SFX/GS1", "match countdown beep (3, 2)", false, &UiSounds::CountdownBeep},
      {"Sounds/SFX/GS2", "match countdown go beep, higher and longer", false, &UiSounds::GoBeep},
      {"Sounds/SFX/GS3", "a time star goes out: a falling blip", false, &UiSounds::StarLost},
      {"Sounds/SFX/GS4", "gear lever moves to another slot: a mechanical clack", false, &WorldSounds::GearShift},
      {"Sounds/SFX/GS5", "driving groove that loops while a run is being played", true, &MusicTracks::DrivingGroove},
      {"Sounds/SFX/GS6", "engine start: starter motor cranking, the engine catches and settles", false,
       &WorldSounds::EngineStart},
      {"Sounds/SFX/GS8", "checkpoint, bay or notice: a two-note ding", false, &UiSounds::Ding},
      {"Sounds/SFX/GS9", "a traffic car honks at the player: two short toots", false, &WorldSounds::TrafficHorn},
      {"Sounds/SFX/GS11", "crash: a thump, a crunch, scattered debris and a metal clank", false, &WorldSounds::Crash},
      {"Sounds/SFX/Sn4", "barrier gate or turntable motor", false, &WorldSounds::GateMotor},
      {"Sounds/SFX/Sn7", "coin or star picked up: a two-note blip", false, &UiSounds::Coin},
      {"Sounds/SFX/Sn8", "extra life picked up: three rising notes", false, &UiSounds::Life},
      {"Sounds/SFX/Sn10", "car obtained: a short brass fanfare", false, &UiSounds::Fanfare},
      {"Sounds/SFX/Sn22", "item used: a rising run of chimes over a swish", false, &UiSounds::ItemUsed},
      {"Sounds/SFX/Sn26", "the player's horn", false, &WorldSounds::Horn},
      {"Sounds/BGM/GB1", "lobby theme: C, G, Am, F at 120 bpm, soft pads, bass and plucked arpeggios", true,
       &MusicTracks::LobbyTheme},
      {"Sounds/BGM/bgm_lobby_01", "lobby lounge: Fmaj7, Em7, Dm7, Cmaj7 at 80 bpm with electric piano", true,
       &MusicTracks::LobbyLounge},
      {"Sounds/Car/Engine", "engine loop, four cylinders at 2000 rpm; pitch = rpm / 2000", true, &CarLoops::Engine},
      {"Sounds/Car/EngineTurbo", "turbo whistle and hiss loop", true, &CarLoops::Turbo},
      {"Sounds/Car/Transmission", "transmission gear whine loop", true, &CarLoops::Transmission},
      {"Sounds/Car/TireSkid", "tyre squeal loop", true, &CarLoops::TireSkid},
      {"Sounds/Car/TireOffroad", "off-road rumble with gravel ticks, loop", true, &CarLoops::TireOffroad},
      {"Sounds/Car/HardBodyDrag", "metal body scraping along a wall, loop", true, &CarLoops::HardBodyDrag},
      {"Sounds/Car/SoftBodyDrag", "soft body rubbing (plastic, rubber), loop", true, &CarLoops::SoftBodyDrag},
      {"Sounds/Car/Wind", "wind noise loop, gusting gently", true, &CarLoops::Wind},
      {"Sounds/Car/TurnSignal", "one tick of the turn signal relay", false, &CarLoops::TurnSignal},
  };
  return entries;
}

}  // namespace holm::sfx
