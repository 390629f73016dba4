/*
 * Helpers behind the field codecs: they parse number arrays and hex colours, resolve object paths
 * and queue work until the tree exists. The parsers report bad input by returning false, without
 * logging.
 */
#include "engine/scene/FieldCodec.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace holm {

void FieldContext::Problem(const std::string& what) const {
  Log::Warn("{}: {}", file.empty() ? "<template>" : file, what);
}

void FieldContext::Defer(std::function<void()> work) const {
  if (deferred)
    deferred->push_back(std::move(work));
  else
    work();
}

bool ReadFloats(const nlohmann::json& j, float* out, int count) {
  if (!j.is_array() || static_cast<int>(j.size()) != count) return false;
  for (int i = 0; i < count; ++i) {
    if (!j[i].is_number()) return false;
    const double v = j[i].get<double>();
    if (!std::isfinite(v)) return false;
    // Earlier entries are already written when a later one fails, so the output is complete only
    // on true.
    out[i] = static_cast<float>(v);
  }
  return true;
}

bool ReadHexColour(const std::string& text, Vec4& out) {
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  unsigned values[4] = {0, 0, 0, 255};
  // "#ff8000" has three pairs, 255, 128 and 0; alpha keeps its preset 255, giving about (1, 0.502,
  // 0, 1).
  for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
    const std::string pair = text.substr(1 + i * 2, 2);
    // stoul alone would accept a sign or a space, as in "+f", so both characters are checked
    // first.
    if (!std::isxdigit(static_cast<unsigned char>(pair[0])) || !std::isxdigit(static_cast<unsigned char>(pair[1])))
      return false;
    values[i] = static_cast<unsigned>(std::stoul(pair, nullptr, 16));
  }
  out = Vec4(values[0], values[1], values[2], values[3]) / 255.f;
  return true;
}

Transform* ResolveReferencePath(const FieldContext& ctx, const std::string& path) {
  if (!ctx.root) return nullptr;
  if (path.empty() || path == ".") return ctx.root;
  return ctx.root->Find(path);
}

GameObject* ObjectOf(Transform* t) { return t ? &t->gameObject() : nullptr; }

}  // namespace holm
