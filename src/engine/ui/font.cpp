/*
 * Finds a bold font file through fontconfig, draws its characters with FreeType and packs them
 * into one atlas texture. Rasterize looks in the glyph cache first; on a miss it renders the
 * coverage, reserves a place, uploads the pixels and stores the glyph with its texture
 * coordinates. Places are handed out from left to right along shelves that stack up in y. When the
 * height runs out the atlas doubles, and at its greatest height it is wiped and filled anew. Both
 * raise the generation, by which holders of copied glyphs learn to rasterize again.
 */
#include "engine/ui/font.hpp"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/texture.hpp"
#include "engine/core/error.hpp"

namespace isles::ui {
namespace {

// The atlas starts as a band and doubles in height as glyphs fill it, up to a square.
constexpr int kAtlasWidth = 2048;
constexpr int kFirstAtlasHeight = 256;
constexpr int kMostAtlasHeight = 2048;
constexpr int kMargin = 1;  // Clear pixels round a glyph, so that filtering reads no neighbour.
constexpr float kSubpixels = 64.0F;

// A unique_ptr with the library's own release function fixed in its type. Null is never passed to
// that function.
template <typename T, auto Close>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Close), Close>>;

struct FontFile {
  std::string path;
  int face_index = 0;
};

FontFile FindBoldFace(const std::string& family) {
  // Matching would silently give another family; listing gives only this one.
  const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
  const Owned<FcPattern, FcPatternDestroy> wanted(
      FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_WEIGHT, FcTypeInteger,
                     FC_WEIGHT_BOLD, nullptr));
  const Owned<FcObjectSet, FcObjectSetDestroy> fields(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
  const Owned<FcFontSet, FcFontSetDestroy> found(
      config ? FcFontList(config.get(), wanted.get(), fields.get()) : nullptr);

  FontFile file;
  FcChar8* path = nullptr;
  if (!found || found->nfont == 0 ||
      FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) != FcResultMatch) {
    throw LoadError(fmt::format("font \"{}\" (bold): not installed", family));
  }
  // The path belongs to the font set, so it is copied before `found` releases it.
  file.path = reinterpret_cast<const char*>(path);
  FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &file.face_index);
  return file;
}

struct Coverage {
  glm::ivec2 origin{0};
  glm::ivec2 size{0};
  std::vector<std::uint8_t> bytes;
};

// The glyph's bitmap with its margin, bottom row first.
Coverage Flipped(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& bitmap = glyph.bitmap;
  const glm::ivec2 inner(bitmap.width, bitmap.rows);
  if (inner.x == 0 || inner.y == 0) return {};
  // `top` is the height of the top row above the baseline, so the bottom edge is `top` less the
  // rows. A bitmap of 8 by 12 with left 1 and top 10 gets origin (0, -3) and size (10, 14).
  Coverage out{glm::ivec2(glyph.left, glyph.top - inner.y) - kMargin, inner + 2 * kMargin, {}};
  out.bytes.resize(static_cast<std::size_t>(out.size.x) * static_cast<std::size_t>(out.size.y));
  for (int row = 0; row < inner.y; ++row) {
    // FreeType stores the top row first, and `pitch` is the step between rows, which can exceed
    // the width.
    std::copy_n(bitmap.buffer + (inner.y - 1 - row) * bitmap.pitch, inner.x,
                out.bytes.begin() + (row + kMargin) * out.size.x + kMargin);
  }
  return out;
}

}  // namespace

struct Font::Face {
  explicit Face(const FontFile& file) {
    FT_Library new_library = nullptr;
    FT_Face new_face = nullptr;
    FT_Stroker new_stroker = nullptr;
    // The first failure skips the later calls. Whatever did open is handed to its owner before the
    // throw, as members already built are destroyed when a constructor throws.
    const bool failed = FT_Init_FreeType(&new_library) ||
                        FT_New_Face(new_library, file.path.c_str(), file.face_index, &new_face) ||
                        FT_Stroker_New(new_library, &new_stroker);
    library.reset(new_library);
    face.reset(new_face);
    stroker.reset(new_stroker);
    if (failed) throw LoadError(fmt::format("{}: not a readable font", file.path));
  }

  Coverage Render(char32_t character, int pixel_size, FT_Fixed outline) const {
    FT_Glyph glyph = nullptr;
    if (FT_Set_Pixel_Sizes(face.get(), 0, static_cast<FT_UInt>(pixel_size)) ||
        FT_Load_Char(face.get(), character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face->glyph, &glyph)) {
      return {};
    }
    if (outline > 0) {
      FT_Stroker_Set(stroker.get(), outline, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                     0);
      FT_Glyph_Stroke(&glyph, stroker.get(), /*destroy=*/1);
    }
    const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0;
    // Owned only from here, because stroking and conversion put a new glyph in `glyph` and free
    // the old one. If conversion fails, the unconverted glyph is still there and is released.
    const Owned<FT_GlyphRec, FT_Done_Glyph> owner(glyph);
    return drawn ? Flipped(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : Coverage{};
  }

  // Declared first so that it is destroyed last: the face and the stroker live inside it.
  Owned<FT_LibraryRec_, FT_Done_FreeType> library;
  Owned<FT_FaceRec, FT_Done_Face> face;
  Owned<FT_StrokerRec_, FT_Stroker_Done> stroker;
};

Font::Font(const std::string& family) : face_(std::make_unique<Face>(FindBoldFace(family))) {}

Font::~Font() = default;

float Font::Advance(char32_t character) {
  const auto [entry, is_new] = advances_.try_emplace(character);
  if (is_new) {
    FT_Face face = face_->face.get();
    FT_Fixed units = 0;
    // Unscaled font units make one entry serve every size: 500 units in an em of 1000 give 0.5.
    FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units);
    entry->second = static_cast<float>(units) / face->units_per_EM;
  }
  return entry->second;
}

Font::Glyph Font::Rasterize(char32_t character, int pixel_size, float outline) {
  const FT_Fixed stroke = std::lround(outline * kSubpixels);
  // The character takes the low 24 bits, the pixel size the next 16 and the stroke the rest, so a
  // size must stay below 65536. Size 32 with outline 1.5 packs 96, 32 and the character.
  const std::uint64_t key = static_cast<std::uint64_t>(stroke) << 40U |
                            static_cast<std::uint64_t>(pixel_size) << 24U | character;
  if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;

  Glyph glyph;
  if (const Coverage coverage = face_->Render(character, pixel_size, stroke);
      !coverage.bytes.empty()) {
    // Reserve creates the atlas on first use and may grow or wipe it, so the write, the size used
    // for `uv` and the caching all follow it. Cached earlier, the new glyph would be halved by a
    // growth or lost in a wipe.
    const glm::ivec2 place = Reserve(coverage.size);
    atlas_->Write(place, coverage.size, coverage.bytes);
    glyph.pixels = {coverage.origin, coverage.origin + coverage.size};
    const glm::vec2 size(atlas_->size());
    glyph.uv = {glm::vec2(place) / size, glm::vec2(place + coverage.size) / size};
  }
  return glyphs_[key] = glyph;
}

const Texture& Font::atlas() {
  if (!atlas_) {
    atlas_ = std::make_unique<Texture>(glm::ivec2(kAtlasWidth, kFirstAtlasHeight),
                                       Texture::Format::kAlpha);
  }
  return *atlas_;
}

glm::ivec2 Font::Reserve(glm::ivec2 size) {
  // With the pen at 2040, a glyph 20 wide would end at 2060, past 2048, so a new shelf starts
  // above the tallest glyph of this one.
  if (shelf_pen_.x + size.x > atlas().size().x) {
    shelf_pen_ = {0, shelf_pen_.y + shelf_height_};
    shelf_height_ = 0;
  }
  while (shelf_pen_.y + size.y > atlas().size().y && atlas().size().y < kMostAtlasHeight) {
    GrowAtlas();
  }
  if (shelf_pen_.y + size.y > atlas().size().y) WipeAtlas();
  // Read after any wipe, which moves the pen back to the corner.
  const glm::ivec2 place = shelf_pen_;
  shelf_pen_.x += size.x;
  shelf_height_ = std::max(shelf_height_, size.y);
  return place;
}

// Every glyph keeps its pixels; only the v coordinates of those known so far shrink.
void Font::GrowAtlas() {
  const int height = atlas_->size().y;
  atlas_->Resize({kAtlasWidth, height * 2});
  // The same row is now half as far up: y 128 was 0.5 of 256 and is 0.25 of 512.
  for (auto& [key, glyph] : glyphs_) {
    glyph.uv.min.y *= 0.5F;
    glyph.uv.max.y *= 0.5F;
  }
  ++generation_;
}

// The old pixels may stay: every glyph brings its own clear margin.
void Font::WipeAtlas() {
  glyphs_.clear();
  shelf_pen_ = {0, 0};
  shelf_height_ = 0;
  ++generation_;
}

}  // namespace isles::ui
