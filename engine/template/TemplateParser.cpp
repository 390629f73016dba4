/*
 * Turns template JSON text into a TemplateNode tree, checking component types, field names and
 * layer names on the way. Parse screens the text by size and bracket depth, builds the JSON, then
 * hands it to ReadNode, which passes settings, components, children and overrides to their own
 * readers and is called again by ReadChildren for nested objects. The readers pass a `where` text
 * down so that Problem can name the object concerned, and they go on after a bad part. The problem
 * and object counts and the report-once flags are members that nothing resets, so a second Parse
 * on the same parser continues them.
 */
#include "engine/template/TemplateParser.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"

namespace holm {

namespace {

// Counts bracket depth without building anything, so a hostile file cannot make the JSON tree
// (whose copies recurse) deeper than the limit.
bool NestsDeeperThan(std::string_view text, int limit) {
  // Brackets inside strings are plain text, so the scan tracks quotes and backslashes: in "a\"["
  // the escaped quote does not end the string and the bracket is not counted. Stray closers can
  // take the depth below zero; the JSON parser rejects such a text afterwards.
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"')
      inString = true;
    else if (c == '[' || c == '{') {
      // With a limit of 256, the 256th open bracket still passes and the 257th ends the scan.
      if (++depth > limit) return true;
    } else if (c == ']' || c == '}')
      --depth;
  }
  return false;
}

// Finds where a text stops being JSON, without exceptions, for the log line.
class SyntaxErrorFinder : public nlohmann::json_sax<nlohmann::json> {
 public:
  std::string message;

  // Returning true tells the parser to go on, so these handlers drop their values and only
  // parse_error ends the run.
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& ex) override {
    message = ex.what();
    // Drop the library's "[json.exception.parse_error.101] " prefix.
    if (auto end = message.find("] "); message.rfind('[', 0) == 0 && end != std::string::npos)
      message.erase(0, end + 2);
    return false;
  }
};

// Builds the location text of a child: an object named "Wheel" under "Car" gives "Car/Wheel", and
// an entry at index 2 without a text name gives "Car/[2]".
std::string ChildWhere(const std::string& parent, const nlohmann::json& child, size_t index) {
  std::string part = "[" + std::to_string(index) + "]";
  if (child.is_object())
    if (auto name = child.find("name"); name != child.end() && name->is_string())
      part = TemplateParser::Printable(name->get_ref<const std::string&>(), 64);
  return parent.empty() ? part : parent + "/" + part;
}

}  // namespace

// The length is checked before each byte is added, so the result has at most maxLength bytes plus
// the three dots. A text of exactly maxLength bytes gets no dots.
std::string TemplateParser::Printable(const std::string& text, size_t maxLength) {
  std::string out;
  // Read as unsigned, because with a signed char the bytes of UTF-8 letters would be negative,
  // fall below 0x20 and turn into '?'.
  for (unsigned char c : text) {
    if (out.size() >= maxLength) {
      out += "...";
      break;
    }
    out += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
  }
  return out;
}

std::string TemplateParser::Quote(const std::string& text) { return "'" + Printable(text, 80) + "'"; }

// Counts every problem but logs only the first 32. The 33rd produces one closing line, and later
// ones just raise problemCount().
void TemplateParser::Problem(const std::string& where, const std::string& what) {
  ++_problems;
  if (_problems <= kMaxLoggedProblems) {
    const std::string file = Printable(_file, 200);
    // A long location keeps its last 200 bytes, since the innermost object stands at the end.
    if (where.empty())
      Log::Warn("{}: {}", file, what);
    else if (where.size() > 200)
      Log::Warn("{}: ...{}: {}", file, where.substr(where.size() - 200), what);
    else
      Log::Warn("{}: {}: {}", file, where, what);
  } else if (_problems == kMaxLoggedProblems + 1) {
    Log::Warn("{}: further problems are not shown", Printable(_file, 200));
  }
}

std::optional<TemplateNode> TemplateParser::Parse(std::string_view text) {
  if (text.size() > kMaxTextBytes) {
    Problem("", "the file is larger than " + std::to_string(kMaxTextBytes) + " bytes");
    return std::nullopt;
  }
  // Has to come before json::parse, which would otherwise already have built the deep tree.
  if (NestsDeeperThan(text, kMaxJsonDepth)) {
    Problem("", "the JSON nests deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    return std::nullopt;
  }
  // The null callback and the false turn exceptions off, so a bad text comes back as a discarded
  // value with no message; ReportSyntaxError parses again to get one.
  const json j = json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    ReportSyntaxError(text);
    return std::nullopt;
  }
  if (!j.is_object()) {
    Problem("", "the file is not a JSON object");
    return std::nullopt;
  }
  TemplateNode root;
  auto name = j.find("name");
  const bool named = name != j.end() && name->is_string();
  // Without a text name the root is called after the last part of the file path: "Scene/Main"
  // gives "Main". With no slash, npos + 1 wraps to 0 and the whole path is used.
  ReadNode(j, root, Printable(named ? name->get<std::string>() : _file.substr(_file.find_last_of('/') + 1), 64), 0);
  return root;
}

// Runs only after the first parse has failed. The library's message can quote pieces of the file,
// so it goes through Printable.
void TemplateParser::ReportSyntaxError(std::string_view text) {
  SyntaxErrorFinder finder;
  try {
    json::sax_parse(text, &finder);
  } catch (const std::exception& e) {
    finder.message = e.what();
  }
  Problem("", "not valid JSON: " + Printable(finder.message, 200));
}

// Returns false when the entry is to be left out, and ReadChildren then drops `node`. Problems
// inside an accepted object still return true, so the rest of it is kept.
bool TemplateParser::ReadNode(const json& j, TemplateNode& node, const std::string& where, int depth) {
  if (!j.is_object()) {
    Problem(where, "an object entry is not a JSON object");
    return false;
  }
  // Counts over the whole tree, not per parent: object 65536 is read and the next is refused. The
  // flag keeps the refused ones after it from each using up a log line.
  if (++_nodes > kMaxNodes) {
    if (!_tooManyReported) Problem(where, "more than " + std::to_string(kMaxNodes) + " objects; the rest is left out");
    _tooManyReported = true;
    return false;
  }
  for (const auto& [key, value] : j.items()) {
    // A setting with a bad value also counts as handled here, so it is not reported a second time
    // as an unknown key.
    if (ReadSetting(key, value, node.settings, where)) continue;
    if (key == "components") {
      ReadComponents(value, node.components, where);
    } else if (key == "children") {
      ReadChildren(value, node, where, depth);
    } else if (key == "template") {
      if (value.is_string() && !value.get_ref<const std::string&>().empty())
        node.templatePath = value.get<std::string>();
      else
        Problem(where, "template is not a resource path");
    } else if (key == "overrides") {
      ReadOverrides(value, node.overrides, where);
    } else {
      Problem(where, "unknown key " + Quote(key));
    }
  }
  // Checked after the loop because the JSON library's default objects iterate in sorted key order,
  // so "overrides" is seen before "template" and templatePath is not yet known at that point.
  if (!node.overrides.empty() && node.templatePath.empty()) {
    Problem(where, "overrides apply only to template instances; ignored");
    node.overrides.clear();
  }
  return true;
}

// The result says whether `key` is a setting, not whether its value was usable. A bad value is
// reported and its optional stays unset, so the object keeps what it has. Shared by nodes and
// overrides.
bool TemplateParser::ReadSetting(const std::string& key, const json& value, TemplateObjectSettings& settings,
                                 const std::string& where) {
  if (key == "name") {
    if (value.is_string())
      settings.name = value.get<std::string>();
    else
      Problem(where, "name is not a text");
  } else if (key == "layer") {
    settings.layer = ReadLayer(value, where);
  } else if (key == "active") {
    if (value.is_boolean())
      settings.active = value.get<bool>();
    else
      Problem(where, "active is not true or false");
  } else if (key == "transform") {
    ReadPlacement(value, settings.transform, where);
  } else {
    return false;
  }
  return true;
}

std::optional<int> TemplateParser::ReadLayer(const json& value, const std::string& where) {
  if (value.is_string()) {
    const int layer = Layers::NameToLayer(value.get_ref<const std::string&>());
    if (layer >= 0) return layer;
    Problem(where, "unknown layer " + Quote(value.get_ref<const std::string&>()));
    return std::nullopt;
  }
  if (value.is_number_integer()) {
    // Read as long long so that the range is tested before narrowing to int; an unsigned value too
    // large for it turns negative and is refused as well. A number written as 2.0 is not an
    // integer and gets the message below.
    const auto layer = value.get<long long>();
    if (layer >= 0 && layer < Layers::kCount) return static_cast<int>(layer);
  }
  Problem(where, "layer is neither a layer name nor a number from 0 to 31");
  return std::nullopt;
}

void TemplateParser::ReadPlacement(const json& value, TemplatePlacement& placement, const std::string& where) {
  if (!value.is_object()) {
    Problem(where, "transform is not an object");
    return;
  }
  for (const auto& [key, v] : value.items()) {
    // Selects the optional to fill. It is written only after three numbers were read, so one bad
    // part leaves the other two untouched.
    std::optional<Vec3>* target = key == "position" ? &placement.position
                                  : key == "euler"  ? &placement.euler
                                  : key == "scale"  ? &placement.scale
                                                    : nullptr;
    if (!target) {
      Problem(where, "unknown transform key " + Quote(key));
      continue;
    }
    float xyz[3];
    if (ReadFloats(v, xyz, 3))
      *target = Vec3(xyz[0], xyz[1], xyz[2]);
    else
      Problem(where, "transform " + key + " is not three finite numbers");
  }
}

void TemplateParser::ReadChildren(const json& value, TemplateNode& node, const std::string& where, int depth) {
  if (!value.is_array()) {
    Problem(where, "children is not a list");
    return;
  }
  // The root has depth 0, so objects exist down to depth 64 and the children of those are left
  // out. This also bounds the recursion between ReadNode and ReadChildren, and is reported once.
  if (depth + 1 > kMaxNodeDepth) {
    if (!_tooDeepReported)
      Problem(where, "objects nested deeper than " + std::to_string(kMaxNodeDepth) + " levels are left out");
    _tooDeepReported = true;
    return;
  }
  node.children.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    TemplateNode child;
    // The location uses the index in the file. Because refused entries are skipped, it can differ
    // from the child's index in node.children.
    if (ReadNode(value[i], child, ChildWhere(where, value[i], i), depth + 1)) node.children.push_back(std::move(child));
  }
}

void TemplateParser::ReadComponents(const json& value, std::vector<TemplateComponent>& out, const std::string& where) {
  if (!value.is_array()) {
    Problem(where, "components is not a list");
    return;
  }
  for (const auto& entry : value) ReadComponent(entry, out, where);
}

void TemplateParser::ReadComponent(const json& value, std::vector<TemplateComponent>& out, const std::string& where) {
  if (!value.is_object()) {
    Problem(where, "a component entry is not a JSON object");
    return;
  }
  // The type is looked up before the other keys, because field names can only be checked against a
  // known type. An unknown type drops the whole entry, fields included.
  auto typeKey = value.find("type");
  if (typeKey == value.end() || !typeKey->is_string()) {
    Problem(where, "a component entry has no type");
    return;
  }
  const std::string& typeName = typeKey->get_ref<const std::string&>();
  const ComponentType* type = ComponentRegistry::Get().Find(typeName);
  if (!type) {
    Problem(where, "unknown component type " + Quote(typeName));
    return;
  }
  TemplateComponent component{typeName, std::nullopt, {}};
  // "type", "enabled" and "fields" are the entry's own keys; a field with one of those names is
  // written inside "fields".
  for (const auto& [key, v] : value.items()) {
    if (key == "type") continue;
    if (key == "enabled") {
      if (v.is_boolean())
        component.enabled = v.get<bool>();
      else
        Problem(where, typeName + " enabled is not true or false");
    } else if (key == "fields") {
      if (v.is_object())
        ReadFields(v, *type, component.fields, where);
      else
        Problem(where, typeName + " fields is not an object");
    } else {
      ReadField(key, v, *type, component.fields, where);
    }
  }
  out.push_back(std::move(component));
}

void TemplateParser::ReadFields(const json& object, const ComponentType& type, std::vector<TemplateFieldValue>& out,
                                const std::string& where) {
  for (const auto& [key, value] : object.items()) ReadField(key, value, type, out, where);
}

// Checks only that the type has a field of this name and copies the value unexamined. A field
// given both directly and inside "fields" is added twice.
void TemplateParser::ReadField(const std::string& key, const json& value, const ComponentType& type,
                               std::vector<TemplateFieldValue>& out, const std::string& where) {
  if (!type.FindField(key)) {
    Problem(where, type.name + " has no field " + Quote(key));
    return;
  }
  out.push_back({key, value});
}

void TemplateParser::ReadOverrides(const json& value, std::vector<TemplateOverride>& out, const std::string& where) {
  if (!value.is_array()) {
    Problem(where, "overrides is not a list");
    return;
  }
  for (const auto& entry : value) ReadOverride(entry, out, where);
}

void TemplateParser::ReadOverride(const json& value, std::vector<TemplateOverride>& out, const std::string& where) {
  if (!value.is_object()) {
    Problem(where, "an override is not a JSON object");
    return;
  }
  TemplateOverride o;
  // Fetched ahead of the loop so that each message can name the override, even for keys sorted
  // before "path".
  if (auto path = value.find("path"); path != value.end() && path->is_string()) o.path = path->get<std::string>();
  const std::string at = where + " override " + Quote(o.path);
  // Only remembered in the loop, since "fields" is sorted before "type" and cannot be checked
  // until the type is known. It points into `value`, which outlives this call.
  const json* fields = nullptr;
  for (const auto& [key, v] : value.items()) {
    if (ReadSetting(key, v, o.settings, at)) continue;
    if (key == "path") {
      if (!v.is_string()) Problem(at, "path is not a text");
    } else if (key == "type") {
      if (v.is_string())
        o.type = v.get<std::string>();
      else
        Problem(at, "type is not a text");
    } else if (key == "index") {
      // The upper bound is tested on the long long, before the cast could cut the value down to a
      // different int.
      if (v.is_number_integer() && v.get<long long>() >= 0 && v.get<long long>() <= std::numeric_limits<int>::max())
        o.index = static_cast<int>(v.get<long long>());
      else
        Problem(at, "index is not a whole number from 0");
    } else if (key == "fields") {
      fields = &v;
    } else {
      Problem(at, "unknown key " + Quote(key));
    }
  }
  if (!o.type.empty()) {
    const ComponentType* type = ComponentRegistry::Get().Find(o.type);
    if (!type) {
      Problem(at, "unknown component type " + Quote(o.type));
      // Clearing the type turns this into an override of settings only, so a name, layer, active
      // or transform change is still kept.
      o.type.clear();
    } else if (fields && fields->is_object()) {
      ReadFields(*fields, *type, o.fields, at);
    } else if (fields) {
      Problem(at, "fields is not an object");
    }
  } else if (fields) {
    Problem(at, "fields without a component type are ignored");
  }
  out.push_back(std::move(o));
}

}  // namespace holm
