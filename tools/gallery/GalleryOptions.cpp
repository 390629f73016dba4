/*
 * Turns the road gallery's command line into a GalleryOptions value. Parse walks the arguments
 * once, hands each value to a small text parser that answers false on bad input, and stops at the
 * first failure with a message in `error`. Roads and views pile up in the order given, and the
 * built-in sets step in only where none was named, so a returned result has at least one of each.
 */
#include "GalleryOptions.h"

#include <charconv>
#include <sstream>

namespace holm {

namespace {

// A separator at the very end adds no empty part, and empty text gives no parts at all: "4:"
// yields just "4", while "a,,b" yields three parts with an empty one in the middle. Callers
// therefore check the count before they index.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

template <typename T>
bool ParseNumber(const std::string& text, T& out) {
  // The number has to fill the whole text: for "12px" from_chars stops at the 'p', so ptr is not
  // end and the text is refused. Empty text, a leading space or '+', and a value too large for T
  // fail as well.
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

bool ParseVec3(const std::string& text, Vec3& out) {
  const std::vector<std::string> parts = Split(text, ',');
  if (parts.size() != 3) return false;
  for (int i = 0; i < 3; ++i)
    if (!ParseNumber(parts[i], out[i])) return false;
  return true;
}

bool ParseRoad(const std::string& text, GalleryRoad& road) {
  const std::vector<std::string> parts = Split(text, ':');
  // The count is tested first because parts[0] does not exist for empty text.
  if (parts.size() != 2 || !ParseNumber(parts[0], road.level) || road.level < 2 || road.level > 4) return false;
  // Empty kinds are dropped and a missing underscore is added: "4:A1,,_B3" gives level 4 with
  // "_A1" and "_B3".
  for (const std::string& kind : Split(parts[1], ','))
    if (!kind.empty()) road.kinds.push_back(kind[0] == '_' ? kind : "_" + kind);
  return !road.kinds.empty();
}

bool ParseView(const std::string& text, GalleryView& view) {
  const std::vector<std::string> parts = Split(text, ':');
  // Only a negative piece can be refused here; the upper limit depends on the built road, so
  // RoadGallery::Shoot checks it.
  if (parts.size() != 4 || parts[0].empty() || !ParseNumber(parts[1], view.piece) || view.piece < 0) return false;
  // The name becomes part of a file name: letters, digits, '-' and '_' only.
  for (char c : parts[0])
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
  view.name = parts[0];
  return ParseVec3(parts[2], view.eye) && ParseVec3(parts[3], view.target);
}

}  // namespace

std::optional<GalleryOptions> GalleryOptions::Parse(const std::vector<std::string>& args, std::string& error) {
  GalleryOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Taking a value also moves `i` past it, so the loop does not read it again as a road. For an
    // option that comes last it returns null, every option branch fails, and the final else
    // reports it as incomplete.
    auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
    const std::string* v = nullptr;
    if (arg == "--out" && (v = value())) {
      o.outDir = *v;
    } else if (arg == "--size" && (v = value())) {
      const std::vector<std::string> wh = Split(*v, 'x');
      if (wh.size() != 2 || !ParseNumber(wh[0], o.width) || !ParseNumber(wh[1], o.height) || o.width < 16 ||
          o.height < 16 || o.width > 4096 || o.height > 4096) {
        error = "--size wants WIDTHxHEIGHT";
        return std::nullopt;
      }
    } else if (arg == "--seed" && (v = value())) {
      if (!ParseNumber(*v, o.seed)) {
        error = "--seed wants a whole number";
        return std::nullopt;
      }
    } else if (arg == "--sun" && (v = value())) {
      const std::vector<std::string> angles = Split(*v, ',');
      if (angles.size() != 2 || !ParseNumber(angles[0], o.sun.x) || !ParseNumber(angles[1], o.sun.y)) {
        error = "--sun wants PITCH,YAW";
        return std::nullopt;
      }
    } else if (arg == "--view" && (v = value())) {
      GalleryView view;
      if (!ParseView(*v, view)) {
        error = "bad --view \"" + *v + "\"";
        return std::nullopt;
      }
      o.views.push_back(view);
    } else if (!arg.empty() && arg[0] != '-') {
      GalleryRoad road;
      if (!ParseRoad(arg, road)) {
        error = "bad road \"" + arg + "\"";
        return std::nullopt;
      }
      o.roads.push_back(road);
    } else {
      error = "unknown or incomplete option \"" + arg + "\"";
      return std::nullopt;
    }
  }
  if (o.roads.empty()) o.roads = DefaultRoads();
  if (o.views.empty()) o.views = DefaultViews();
  return o;
}

std::string GalleryOptions::Usage() {
  return "holm_gallery [--out DIR] [--size WxH] [--seed N] [--sun PITCH,YAW] [--view NAME:PIECE:ex,ey,ez:tx,ty,tz]... "
         "[LEVEL:KIND,KIND,...]...\n"
         "Lays each road out from its piece templates and writes DIR/roads-L<level>-<view>.png.\n";
}

// These lists bypass ParseRoad, so the kinds must carry their leading underscore.
std::vector<GalleryRoad> GalleryOptions::DefaultRoads() {
  return {
      {4, {"_A1", "_A2_S", "_B2", "_A4", "_C1", "_B3", "_A3", "_F1_L", "_D1", "_B1", "_A1_S", "_C2", "_F1_R", "_A2"}},
      {3, {"_A2", "_B1", "_A1_S", "_D2", "_B4", "_A3", "_C2", "_F1_R", "_A4", "_B3", "_A2_S", "_C1", "_D3", "_A1"}},
      {2, {"_A1", "_B4", "_A2", "_F1_L", "_C1", "_D4", "_B2", "_A1_S", "_A3", "_B3", "_C2", "_A4", "_F1_R", "_A2_S"}},
  };
}

// The highest piece used here is 9, so a shorter road given without its own views cannot satisfy
// all six.
std::vector<GalleryView> GalleryOptions::DefaultViews() {
  return {
      {"start", 0, {0, 16, 44}, {0, 0, -8}},      {"drive", 4, {6.7f, 2.2f, 8}, {10, 1.2f, 60}},
      {"aerial", 5, {70, 80, -30}, {0, 0, 30}},   {"junction", 5, {-40, 30, -10}, {10, 0, 22}},
      {"curve", 6, {-35, 45, -20}, {-15, 0, 25}}, {"side", 9, {70, 40, 0}, {20, 0, 20}},
  };
}
}  // namespace holm
