/*
 * Opens one font face, from a mapped file or from bytes it owns, and sets up stb_truetype and
 * HarfBuzz over the same memory. Both factories end in Init and return null when it fails; the
 * destructor then releases whatever was acquired. Neither library copies the font, so the bytes
 * must stay in place for the face's whole life.
 */
#include "engine/ui/FontFace.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <hb.h>

#include <atomic>

// Private to this file, so another module's copy of stb_truetype cannot clash with it.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace holm::ui {

namespace {
// Ids start at 1 and are not reused when a face dies, so FontChain's cache keys cannot confuse a
// new face with an old one.
uint32_t NextId() {
  static std::atomic<uint32_t> counter{0};
  return ++counter;
}
}  // namespace

FontFace::FontFace() : _id(NextId()), _info(std::make_unique<stbtt_fontinfo>()) {}

// The shaper goes first because its blob still points into the mapping.
FontFace::~FontFace() {
  if (_shaper) hb_font_destroy(_shaper);
  if (_mapped) munmap(const_cast<unsigned char*>(_data), _size);
}

std::unique_ptr<FontFace> FontFace::OpenFile(const std::string& path, int faceIndex) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat info {};
  std::unique_ptr<FontFace> face(new FontFace());
  // An empty file is left out because mmap refuses a length of zero.
  if (fstat(fd, &info) == 0 && info.st_size > 0) {
    void* mapping = mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (mapping != MAP_FAILED) {
      face->_data = static_cast<const unsigned char*>(mapping);
      face->_size = static_cast<size_t>(info.st_size);
      face->_mapped = true;
    }
  }
  // The mapping outlives the descriptor.
  close(fd);
  face->_name = path + "#" + std::to_string(faceIndex);
  if (!face->_mapped || !face->Init(faceIndex)) return nullptr;
  return face;
}

std::unique_ptr<FontFace> FontFace::FromBytes(std::vector<unsigned char> bytes, const std::string& name) {
  std::unique_ptr<FontFace> face(new FontFace());
  face->_owned = std::move(bytes);
  // Taken after the move, so it points into the face's own vector, which must not change from here
  // on.
  face->_data = face->_owned.data();
  face->_size = face->_owned.size();
  face->_name = name;
  if (!face->Init(0)) return nullptr;
  return face;
}

bool FontFace::Init(int faceIndex) {
  // Anything shorter than a table directory is not a font.
  if (_size < 12 || faceIndex < 0) return false;
  // Negative when the file has no face of that index.
  const int offset = stbtt_GetFontOffsetForIndex(_data, faceIndex);
  if (offset < 0 || static_cast<size_t>(offset) >= _size) return false;
  if (!stbtt_InitFont(_info.get(), _data, offset)) return false;
  stbtt_GetFontVMetrics(_info.get(), &_ascent, &_descent, &_lineGap);
  if (_ascent <= _descent) return false;
  // The blob borrows the bytes this face keeps alive until it is destroyed.
  hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(_data), static_cast<unsigned>(_size),
                                   HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(faceIndex));
  // The font keeps its own reference to the face, and the face to the blob, so the two destroys
  // below only drop local ones. No scale is set, which leaves HarfBuzz at font units; ShapeRun
  // turns them into ems with EmScale(1).
  _shaper = hb_font_create(face);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  return true;
}

int FontFace::FindGlyph(char32_t codePoint) const {
  return stbtt_FindGlyphIndex(_info.get(), static_cast<int>(codePoint));
}

// For 1000 units per em, an `emSize` of 20 gives 0.02.
float FontFace::EmScale(float emSize) const { return stbtt_ScaleForMappingEmToPixels(_info.get(), emSize); }

GlyphBitmap FontFace::Rasterize(int glyph, float pixelScale) const {
  GlyphBitmap bitmap;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(_info.get(), glyph, pixelScale, pixelScale, &x0, &y0, &x1, &y1);
  // A glyph without an outline, such as a space, yields an empty bitmap.
  if (x1 <= x0 || y1 <= y0) return bitmap;
  bitmap.width = x1 - x0;
  bitmap.height = y1 - y0;
  bitmap.left = x0;
  // stb_truetype's y axis points down: a box starting at y0 = -14 has its top 14 pixels above the
  // baseline.
  bitmap.top = -y0;
  bitmap.coverage.assign(static_cast<size_t>(bitmap.width) * bitmap.height, 0);
  stbtt_MakeGlyphBitmap(_info.get(), bitmap.coverage.data(), bitmap.width, bitmap.height, bitmap.width, pixelScale,
                        pixelScale, glyph);
  return bitmap;
}

}  // namespace holm::ui
