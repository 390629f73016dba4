/*
 * Turns a family, weight and language into an ordered list of font faces and caches it as a
 * FontChain. Chain() puts the named face first, DefaultFaces() adds one per script, and
 * LastResort() is handed to the chain as a callback for single characters. Script and
 * single-character searches take file names from Candidates() and load them through Open().
 * _resolved remembers the answer of each search, failures included, under keys that differ by kind
 * of search, so none is repeated.
 */
#include "engine/ui/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"

namespace holm::ui {

namespace {

FcConfig* Config(void* config) { return static_cast<FcConfig*>(config); }

// Judges by the last four characters in either letter case: "A.TTF" passes, "a.pcf.gz" does not. A
// bare ".ttf" is too short to count.
bool EndsWithFontExtension(const std::string& path) {
  std::string lower = path;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* ext : {".ttf", ".otf", ".ttc", ".otc"})
    if (lower.size() > 4 && lower.compare(lower.size() - 4, 4, ext) == 0) return true;
  return false;
}

bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}
}  // namespace

FontLibrary& FontLibrary::Get() {
  static FontLibrary library;
  return library;
}

// FcInitLoadConfigAndFonts hands over a configuration separate from fontconfig's current one, so
// it is passed explicitly to later calls and destroyed with the library.
FontLibrary::FontLibrary() : _config(FcInitLoadConfigAndFonts()) {
  if (!_config) Log::Error("Fontconfig could not load its configuration; texts will show boxes");
}

FontLibrary::~FontLibrary() {
  // Chains go before the faces because they hold plain pointers into _faces.
  _chains.clear();
  _faces.clear();
  if (_config) FcConfigDestroy(Config(_config));
}

// "zh_TW" becomes "zh-tw", the form DefaultFaces() writes its codes in, so both spellings share
// one chain.
std::string FontLibrary::NormalizeLanguage(const std::string& language) {
  std::string out = language;
  for (char& c : out) c = c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

void FontLibrary::SetDefaultLanguage(const std::string& language) { _defaultLanguage = language; }

FontChain& FontLibrary::Chain(const std::string& family, bool bold, const std::string& language) {
  const std::string lang = NormalizeLanguage(language.empty() ? _defaultLanguage : language);
  // The language is resolved before it enters the key: with "ja" as default, an empty language and
  // "ja" share one chain, and a new default leads to another chain.
  const std::string key = family + "|" + (bold ? "b" : "r") + "|" + lang;
  auto& chain = _chains[key];
  if (!chain) {
    std::vector<const FontFace*> faces;
    if (!family.empty())
      if (const FontFace* named = NamedFace(family, bold)) faces.push_back(named);
    for (const FontFace* face : DefaultFaces(bold, lang))
      if (std::find(faces.begin(), faces.end(), face) == faces.end()) faces.push_back(face);
    if (faces.empty()) Log::Once("fonts-none", "No font could be opened; texts will show boxes");
    chain = std::make_unique<FontChain>(
        std::move(faces), [this, bold](char32_t c) { return LastResort(c, bold); }, lang);
  }
  return *chain;
}

long long FontLibrary::shapedRuns() const {
  long long runs = 0;
  for (const auto& [key, chain] : _chains) runs += chain->shapedRuns();
  return runs;
}

std::vector<const FontFace*> FontLibrary::DefaultFaces(bool bold, const std::string& language) {
  // Each entry pairs a language with a character the face must contain, so a matching family name
  // alone is not enough.
  std::vector<Script> scripts = {
      {"en", U'A', "Noto Sans"},
      {"ru", U'\u0416', "Noto Sans"},
      {"vi", U'\u1EA0', "Noto Sans"},
      {"th", U'\u0E01', "Noto Sans Thai"},
      {"hi", U'\u0915', "Noto Sans Devanagari"},
  };
  // The match is by prefix: "ja-jp" moves "ja" to the front and the others keep this order. A bare
  // "zh" matches neither Chinese entry and changes nothing.
  std::vector<Script> cjk = {
      {"ja", U'\u3042', "Noto Sans CJK JP"},
      {"ko", U'\uAC00', "Noto Sans CJK KR"},
      {"zh-cn", U'\u4E2D', "Noto Sans CJK SC"},
      {"zh-tw", U'\u4E2D', "Noto Sans CJK TC"},
  };
  // The text's own language decides whose Han forms come first.
  std::stable_partition(cjk.begin(), cjk.end(), [&](const Script& s) { return language.rfind(s.language, 0) == 0; });
  scripts.insert(scripts.end(), cjk.begin(), cjk.end());
  scripts.push_back({"en", U'\uFFFD', "DejaVu Sans"});

  std::vector<const FontFace*> faces;
  for (const Script& script : scripts) {
    const FontFace* face = FaceFor(script, bold);
    if (!face) {
      Log::Once(std::string("font-script-") + script.language,
                std::string("No installed font covers the '") + script.language + "' texts; they will show boxes");
      continue;
    }
    // One face can serve several entries, as Noto Sans may for "en", "ru" and "vi". Open() returns
    // the same pointer for the same file and index, so comparing pointers finds the repeats.
    if (std::find(faces.begin(), faces.end(), face) == faces.end()) faces.push_back(face);
  }
  return faces;
}

const FontFace* FontLibrary::FaceFor(const Script& script, bool bold) {
  const std::string key =
      std::string(script.family) + "|" + script.language + "|" + std::to_string(script.sample) + (bold ? "b" : "r");
  if (auto it = _resolved.find(key); it != _resolved.end()) return it->second;
  const FontFace* found = nullptr;
  // Candidates() goes by the coverage fontconfig reports; FindGlyph asks the opened face itself,
  // and the first that passes wins.
  for (const FontFile& file : Candidates(script.family, script.language, script.sample, bold))
    if (const FontFace* face = Open(file); face && face->FindGlyph(script.sample)) {
      found = face;
      break;
    }
  _resolved[key] = found;
  return found;
}

// A resource of that name wins over an installed family; fontconfig is asked only when the store
// resolves nothing.
const FontFace* FontLibrary::NamedFace(const std::string& family, bool bold) {
  const std::string key = "named|" + family + (bold ? "b" : "r");
  if (auto it = _resolved.find(key); it != _resolved.end()) return it->second;
  const FontFace* found = nullptr;
  ResourceStore& store = ResourceStore::Get();
  if (auto file = store.Resolve(family, {".ttf", ".otf"})) {
    if (auto bytes = store.ReadBytes(family, {".ttf", ".otf"})) {
      auto face = FontFace::FromBytes(std::move(*bytes), file->string());
      found = face.get();
      if (face) _faces[file->string()] = std::move(face);
    }
  } else if (_config) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(Config(_config), pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    // For an unknown family FcFontMatch still returns the closest font. Comparing the match's
    // first family name with the request rejects such substitutes.
    if (FcPattern* match = FcFontMatch(Config(_config), pattern, &result)) {
      FcChar8 *matchedFamily = nullptr, *path = nullptr;
      int index = 0;
      if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
          FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
          SameName(reinterpret_cast<const char*>(matchedFamily), family)) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        found = Open({reinterpret_cast<const char*>(path), index});
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
  }
  if (!found) Log::Once("font-missing:" + family, "Font '" + family + "' not found; using the default fonts");
  _resolved[key] = found;
  return found;
}

// Searches without a language, since one character from whichever face has it will do. U+1F600 in
// regular weight is kept as "any|128512r", as null when nothing covers it.
const FontFace* FontLibrary::LastResort(char32_t codePoint, bool bold) {
  const std::string key = "any|" + std::to_string(codePoint) + (bold ? "b" : "r");
  if (auto it = _resolved.find(key); it != _resolved.end()) return it->second;
  const FontFace* found = nullptr;
  for (const FontFile& file : Candidates("sans-serif", nullptr, codePoint, bold))
    if (const FontFace* face = Open(file); face && face->FindGlyph(codePoint)) {
      found = face;
      break;
    }
  _resolved[key] = found;
  return found;
}

std::vector<FontLibrary::FontFile> FontLibrary::Candidates(const char* family, const char* language, char32_t sample,
                                                           bool bold) const {
  std::vector<FontFile> files;
  if (!_config) return files;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  if (language) FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcCharSet* wanted = FcCharSetCreate();
  FcCharSetAddChar(wanted, static_cast<FcChar32>(sample));
  FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
  // Both substitutions must come before sorting: the first applies the configuration's rules, the
  // second fills in properties still unset.
  FcConfigSubstitute(Config(_config), pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  if (FcFontSet* set = FcFontSort(Config(_config), pattern, FcFalse, nullptr, &result)) {
    // The limit counts accepted files, so skipped fonts do not use up a place, and a failing
    // search opens at most four.
    for (int i = 0; i < set->nfont && files.size() < 4; ++i) {
      FcCharSet* charset = nullptr;
      FcChar8* path = nullptr;
      int index = 0;
      // The requested character only influences the sort; fonts without it are still returned and
      // have to be dropped here.
      if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &charset) != FcResultMatch ||
          !FcCharSetHasChar(charset, static_cast<FcChar32>(sample)))
        continue;
      if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &path) != FcResultMatch) continue;
      if (!EndsWithFontExtension(reinterpret_cast<const char*>(path))) continue;
      FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
      files.push_back({reinterpret_cast<const char*>(path), index});
    }
    FcFontSetDestroy(set);
  }
  FcCharSetDestroy(wanted);
  FcPatternDestroy(pattern);
  return files;
}

const FontFace* FontLibrary::Open(const FontFile& file) {
  const std::string key = file.path + "#" + std::to_string(file.index);
  // A failed open is stored as null, so the file is not tried again. The index is in the key
  // because a collection file holds several faces.
  auto it = _faces.find(key);
  if (it == _faces.end()) {
    auto face = FontFace::OpenFile(file.path, file.index);
    if (!face) Log::Once("font-unreadable:" + key, "Font file '" + key + "' could not be read");
    it = _faces.emplace(key, std::move(face)).first;
  }
  return it->second.get();
}

}  // namespace holm::ui
