#pragma once
// Finds the fonts texts draw with. The default chain takes, through fontconfig, a sans-serif face
// per script the game's languages need (Latin with Vietnamese and Turkish, Cyrillic, Thai,
// Devanagari, Japanese, Korean, simplified and traditional Chinese) and a symbol font for the rest.
// The language only orders the CJK faces, which share code points but not glyph shapes. A text may
// name its own font first: a resource ("Fonts/Title", a .ttf or .otf) or an installed family; one
// that cannot be found is logged once and the default chain is used.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/FontChain.h"
#include "engine/ui/GlyphAtlas.h"

namespace holm::ui {

class FontLibrary {
 public:
  static FontLibrary& Get();
  ~FontLibrary();

  // `language` as the text table names it ("ja", "zh_TW"); empty takes the default language.
  FontChain& Chain(const std::string& family, bool bold, const std::string& language);
  void SetDefaultLanguage(const std::string& language);
  const std::string& defaultLanguage() const { return _defaultLanguage; }

  GlyphAtlas& atlas() { return _atlas; }
  // Runs HarfBuzz has shaped across every chain.
  long long shapedRuns() const;

 private:
  struct Script {
    const char* language;
    char32_t sample;
    const char* family;
  };
  struct FontFile {
    std::string path;
    int index = 0;
  };

  FontLibrary();
  std::vector<const FontFace*> DefaultFaces(bool bold, const std::string& language);
  const FontFace* FaceFor(const Script& script, bool bold);
  const FontFace* NamedFace(const std::string& family, bool bold);
  const FontFace* LastResort(char32_t codePoint, bool bold);
  const FontFace* Open(const FontFile& file);
  std::vector<FontFile> Candidates(const char* family, const char* language, char32_t sample, bool bold) const;
  static std::string NormalizeLanguage(const std::string& language);

  void* _config = nullptr;
  std::string _defaultLanguage = "ja";
  std::unordered_map<std::string, std::unique_ptr<FontFace>> _faces;
  std::unordered_map<std::string, const FontFace*> _resolved;
  std::unordered_map<std::string, std::unique_ptr<FontChain>> _chains;
  GlyphAtlas _atlas;
};

}  // namespace holm::ui
