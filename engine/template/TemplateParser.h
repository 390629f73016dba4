#pragma once
// Reads template JSON into a TemplateNode tree. Every problem is one log line naming the file;
// the broken part is left out and the rest is kept. Limits keep hostile files from costing more
// than a large honest one.
//
// The format (docs/templates.md has the long form):
//   object:    { "name", "layer": name or 0..31, "active", "transform": { "position", "euler", "scale" },
//                "components": [ component ], "children": [ object or instance ] }
//   component: { "type": "BoxCollider", "enabled": false, <field>: value, "fields": { <field>: value } }
//              (a field named "type", "enabled" or "fields" goes inside "fields")
//   instance:  { "template": "Prefabs/...", name/layer/active/transform of the instance root,
//                "components" and "children" added to the instance root,
//                "overrides": [ { "path": "Wheel/Hub", name/layer/active/transform,
//                                 "type": "MeshRenderer", "index": 0, "fields": { ... } } ] }
//   An override's "path" starts at the instance root ("" or omitted: the root itself) and reaches
//   only the nested template's own objects; "type" and "index" pick its index-th component of that
//   type. A reference field holds a path from the root of the file that wrote it: fields of the
//   nested template from the instance root, fields in overrides and additions from the outer root.
//   A file's root may itself be an instance (a variant of another template).
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/template/TemplateNode.h"

namespace holm {

struct ComponentType;

class TemplateParser {
 public:
  static constexpr size_t kMaxTextBytes = 16u << 20;
  static constexpr int kMaxJsonDepth = 256;
  static constexpr int kMaxNodeDepth = 64;
  static constexpr int kMaxNodes = 65536;
  static constexpr int kMaxLoggedProblems = 32;

  explicit TemplateParser(std::string file) : _file(std::move(file)) {}

  // The root node; nullopt when the text is not a JSON object at all.
  std::optional<TemplateNode> Parse(std::string_view text);
  int problemCount() const { return _problems; }

  // `text` fit for a log line: cut short, control characters replaced; Quote adds quotes.
  static std::string Printable(const std::string& text, size_t maxLength);
  static std::string Quote(const std::string& text);

 private:
  using json = nlohmann::json;

  bool ReadNode(const json& j, TemplateNode& node, const std::string& where, int depth);
  bool ReadSetting(const std::string& key, const json& value, TemplateObjectSettings& settings,
                   const std::string& where);
  std::optional<int> ReadLayer(const json& value, const std::string& where);
  void ReadPlacement(const json& value, TemplatePlacement& placement, const std::string& where);
  void ReadChildren(const json& value, TemplateNode& node, const std::string& where, int depth);
  void ReadComponents(const json& value, std::vector<TemplateComponent>& out, const std::string& where);
  void ReadComponent(const json& value, std::vector<TemplateComponent>& out, const std::string& where);
  void ReadFields(const json& object, const ComponentType& type, std::vector<TemplateFieldValue>& out,
                  const std::string& where);
  void ReadField(const std::string& key, const json& value, const ComponentType& type,
                 std::vector<TemplateFieldValue>& out, const std::string& where);
  void ReadOverrides(const json& value, std::vector<TemplateOverride>& out, const std::string& where);
  void ReadOverride(const json& value, std::vector<TemplateOverride>& out, const std::string& where);
  void ReportSyntaxError(std::string_view text);
  void Problem(const std::string& where, const std::string& what);

  std::string _file;
  int _problems = 0;
  int _nodes = 0;
  bool _tooDeepReported = false;
  bool _tooManyReported = false;
};

}  // namespace holm
