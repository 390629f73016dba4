/*
 * Turns the arguments of holm_look into a LookOptions value. The first argument picks the subject,
 * and ForSubject supplies that subject's starting values; the rest are applied over them from left
 * to right, so the last of a repeated option counts, while roads and views add up. Only the roads
 * subject takes roads, views and a probe. The first bad argument ends parsing with an empty result
 * and the reason in `error`.
 */
#include "LookOptions.h"

#include <charconv>
#include <sstream>

namespace holm {

namespace {

// Empty parts between separators are kept, but a separator at the end adds none: "1,,2" gives
// three parts and "1," gives one. Empty text gives an empty list, which is why the parsers below
// test the count before they index.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

template <typename T>
bool ParseNumber(const std::string& text, T& out) {
  // Reading must stop exactly at the end of the text, so "7x" is refused even though it starts
  // with a number. Empty text and values out of T's range are refused through `ec`.
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// "x,y" into a Vec2, "x,y,z" into a Vec3.
template <typename V>
bool ParseVector(const std::string& text, V& out) {
  const std::vector<std::string> parts = Split(text, ',');
  // The vector type decides how many numbers are wanted: "50,150" suits a Vec2 and fails for a
  // Vec3.
  if (parts.size() != static_cast<size_t>(V::length())) return false;
  for (int i = 0; i < V::length(); ++i)
    if (!ParseNumber(parts[i], out[i])) return false;
  return true;
}

bool ParseRoad(const std::string& text, LookRoad& road) {
  const std::vector<std::string> parts = Split(text, ':');
  // The level must be 2, 3 or 4. The checks run from left to right, so parts[0] is read only once
  // there are two parts.
  if (parts.size() != 2 || !ParseNumber(parts[0], road.level) || road.level < 2 || road.level > 4) return false;
  // Kinds may be written with or without the underscore, and empty ones are skipped: "3:A2,,_B1"
  // gives "_A2" and "_B1". A list that holds nothing but empty kinds fails below.
  for (const std::string& kind : Split(parts[1], ','))
    if (!kind.empty()) road.kinds.push_back(kind[0] == '_' ? kind : "_" + kind);
  return !road.kinds.empty();
}

bool ParseView(const std::string& text, LookView& view) {
  const std::vector<std::string> parts = Split(text, ':');
  // Four parts are wanted: name, piece, eye and target. A negative piece is refused, but whether
  // the road has that many pieces is not known here.
  if (parts.size() != 4 || parts[0].empty() || !ParseNumber(parts[1], view.piece) || view.piece < 0) return false;
  // The name becomes part of a file name: letters, digits, '-' and '_' only.
  for (char c : parts[0])
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
  view.name = parts[0];
  return ParseVector(parts[2], view.eye) && ParseVector(parts[3], view.target);
}

bool ParseSize(const std::string& text, int& width, int& height) {
  const std::vector<std::string> wh = Split(text, 'x');
  // Both sides must lie within 16 to 4096, ends included. Width and height are written before the
  // range is tested, so they may hold refused values when this returns false; Parse then gives up
  // the whole result.
  return wh.size() == 2 && ParseNumber(wh[0], width) && ParseNumber(wh[1], height) && width >= 16 && height >= 16 &&
         width <= 4096 && height <= 4096;
}

}  // namespace

std::optional<LookOptions> LookOptions::ForSubject(const std::string& name) {
  LookOptions o;
  // The subject's name doubles as the output folder until --out replaces it.
  o.outDir = name;
  if (name == "roads") {
    o.subject = LookSubject::Roads;
  } else if (name == "cars") {
    // Cars stand alone on a plain ground: a larger picture, the sun a little higher and more behind.
    o.subject = LookSubject::Cars;
    o.width = 1600;
    o.height = 900;
    o.sun = Vec2(50, 150);
  } else if (name == "rules") {
    o.subject = LookSubject::Rules;
  } else if (name == "parking") {
    o.subject = LookSubject::Parking;
  } else {
    // A name other than the four above gets no options, and Parse reports it as an unknown
    // subcommand.
    return std::nullopt;
  }
  return o;
}

std::optional<LookOptions> LookOptions::Parse(const std::vector<std::string>& args, std::string& error) {
  // args[0] is read only when there is one.
  std::optional<LookOptions> parsed = args.empty() ? std::nullopt : ForSubject(args[0]);
  if (!parsed) {
    error = args.empty() ? "no subcommand" : "unknown subcommand \"" + args[0] + "\"";
    return std::nullopt;
  }
  LookOptions& o = *parsed;
  const bool roads = o.subject == LookSubject::Roads;
  // Sets the reason and hands back the empty result, so a branch can refuse its argument in a
  // single return.
  auto fail = [&](std::string why) {
    error = std::move(why);
    return std::nullopt;
  };
  // Starts at 1 because args[0] was the subject.
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const std::string* v = i + 1 < args.size() ? &args[i + 1] : nullptr;
    // Anything that starts with "--" takes the next argument as its value, whatever that looks
    // like, so "--sun -10,20" works although the value begins with a dash. `arg` still refers to
    // the option after the step. With nothing following, `v` is null and the last branch refuses
    // the option.
    if (v && arg.rfind("--", 0) == 0) ++i;
    if (arg == "--out" && v) {
      o.outDir = *v;
    } else if (arg == "--size" && v) {
      if (!ParseSize(*v, o.width, o.height)) return fail("--size wants WIDTHxHEIGHT, 16 to 4096 each");
    } else if (arg == "--seed" && v) {
      if (!ParseNumber(*v, o.seed)) return fail("--seed wants a whole number");
    } else if (arg == "--sun" && v) {
      if (!ParseVector(*v, o.sun)) return fail("--sun wants PITCH,YAW");
    } else if (arg == "--view" && v && roads) {
      LookView view;
      if (!ParseView(*v, view)) return fail("bad --view \"" + *v + "\"");
      o.views.push_back(view);
    } else if (arg == "--probe" && v && roads) {
      Vec2 pixel;
      // Read into a local first, so `probe` is set only once both numbers are good.
      if (!ParseVector(*v, pixel)) return fail("--probe wants X,Y");
      o.probe = pixel;
    } else if (!arg.empty() && arg[0] != '-' && roads) {
      LookRoad road;
      if (!ParseRoad(arg, road)) return fail("bad road \"" + arg + "\"");
      o.roads.push_back(road);
    } else {
      // Also reached by an option that belongs to another subject, such as --view with cars, so
      // the message names the subject.
      return fail("unknown or incomplete argument \"" + arg + "\" for " + args[0]);
    }
  }
  // Roads and views are defaulted separately: given roads can be seen through the default views,
  // and given views can look over the default roads. Other subjects keep both lists empty.
  if (roads && o.roads.empty()) o.roads = DefaultRoads();
  if (roads && o.views.empty()) o.views = DefaultViews();
  return parsed;
}

std::string LookOptions::Usage() {
  // Plain text that nothing ties to the parser: a changed option, limit or default folder has to
  // be changed here too.
  return "holm_look roads   [COMMON] [--view NAME:PIECE:ex,ey,ez:tx,ty,tz]... [--probe X,Y] [LEVEL:KIND,KIND,...]...\n"
         "    Lays each road out from its piece templates and writes DIR/roads-L<level>-<view>.png; --probe\n"
         "    logs the ground point under pixel X,Y (from the top left) in world and piece space.\n"
         "holm_look cars    [COMMON]\n"
         "    DIR/<template>.png for every car and bus, DIR/cars.png (the eighteen player cars), DIR/buses.png,\n"
         "    DIR/ghost.png (a ghost car beside a solid one) and DIR/lamps.png (brake lamps and an indicator lit).\n"
         "holm_look rules   [COMMON]\n"
         "    DIR/rules-L<level>-<view>.png: a light turning red ahead, a speed sign and camera, a gate and a\n"
         "    crossing checkpoint, seen from the driver's lane.\n"
         "holm_look parking [COMMON]\n"
         "    DIR/L<level>-<view>.png: the goal, parking and guide objects on a road with a parking lot.\n"
         "holm_look camera  [--place-at FRAME --place X,Z,HEADING]... [--effect-at FRAME --effect NAME]\n"
         "                  [--end-at FRAME] HOLMTRACE-OPTIONS\n"
         "    Runs the game as holmtrace does (e.g. --stage N --screenshot out.png --frames F --data-dir D;\n"
         "    the camera kind comes from D's Json/hardwareInfo.json \"cameraType\"). --place moves the car onto\n"
         "    the ground there, --effect plays \"Prefabs/Particle/\" + NAME on it, --end-at ends the run so the\n"
         "    camera circles the car.\n"
         "COMMON: [--out DIR (the subcommand's name)] [--size WxH] [--seed N] [--sun PITCH,YAW]\n";
}

// One road of fourteen kinds for each level, written with the underscore because ParseRoad does
// not see them.
std::vector<LookRoad> LookOptions::DefaultRoads() {
  return {
      {4, {"_A1", "_A2_S", "_B2", "_A4", "_C1", "_B3", "_A3", "_F1_L", "_D1", "_B1", "_A1_S", "_C2", "_F1_R", "_A2"}},
      {3, {"_A2", "_B1", "_A1_S", "_D2", "_B4", "_A3", "_C2", "_F1_R", "_A4", "_B3", "_A2_S", "_C1", "_D3", "_A1"}},
      {2, {"_A1", "_B4", "_A2", "_F1_L", "_C1", "_D4", "_B2", "_A1_S", "_A3", "_B3", "_C2", "_A4", "_F1_R", "_A2_S"}},
  };
}

// Each entry is name, piece, eye and target, the last two in that piece's space. The names end up
// in file names, so they keep to the characters ParseView allows.
std::vector<LookView> LookOptions::DefaultViews() {
  return {
      {"start", 0, {0, 16, 44}, {0, 0, -8}},      {"drive", 4, {6.7f, 2.2f, 8}, {10, 1.2f, 60}},
      {"aerial", 5, {70, 80, -30}, {0, 0, 30}},   {"junction", 5, {-40, 30, -10}, {10, 0, 22}},
      {"curve", 6, {-35, 45, -20}, {-15, 0, 25}}, {"side", 9, {70, 40, 0}, {20, 0, 20}},
  };
}

}  // namespace holm
