/*
 * Loads typefaces from the system's font folders, shapes text with HarfBuzz and draws glyphs with
 * FreeType. Both libraries open face 0 of the same file, so a glyph id that shaping returns can be
 * handed straight to drawing. Fonts are built on first request and kept until the program ends, so
 * callers may hold on to references. Shaping and drawing are const but reuse the buffer, stroker
 * and pixel size held in the face, so calls on one font must not overlap.
 */
#include "platform/text/Font.h"

#include <ft2build.h>
// ft2build.h must come first.
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb-ot.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace {

// The values index both kFontFiles and the array in Get, and isIdeographic relies on the Chinese
// faces coming last.
enum FontId { kText, kTextBold, kChinese, kChineseBold, kFontCount };

struct FontFile {
    const char* name;
    float thickening;  // in ems: the Chinese face comes in one light weight
};
constexpr FontFile kFontFiles[kFontCount] = {
    {"Vollkorn-Medium.ttf", 0}, {"Vollkorn-Bold.ttf", 0}, {"wqy-microhei.ttc", 0.010f}, {"wqy-microhei.ttc", 0.034f}};
constexpr const char* kFontFolders[] = {"/usr/share/fonts", "/usr/local/share/fonts"};

// Lining digits, since the default ones are old-style; no ligatures, so that a caret can stand between any two letters.
constexpr hb_feature_t kFeatures[] = {{HB_TAG('l', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
                                      {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};

// The deleter is a type without data that converts to the library's own free function, so an owner
// is as small as a pointer.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

// FreeType's lengths are in 64ths of a pixel.
FT_Pos Fixed(float pixels) { return std::lround(pixels * 64); }

std::string FindFontFile(std::string_view name) {
    namespace fs = std::filesystem;
    for (const char* folder : kFontFolders) {
        // With an error code, a folder that can't be opened yields an empty walk instead of an
        // exception, and the search goes on to the next one.
        std::error_code absent;
        for (const auto& file :
             fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, absent))
            if (file.path().filename() == name) return file.path().string();
    }
    throw std::runtime_error("the font " + std::string(name) + " is not installed");
}

Font::Picture ToPicture(const FT_BitmapGlyphRec& glyph, int margin) {
    const glm::ivec2 size(glyph.bitmap.width, glyph.bitmap.rows);
    if (size.x == 0 || size.y == 0) return {};
    // The corner is measured with y up, so the margin is added to the top: a 10 by 12 glyph at (1,
    // 12) with margin 2 becomes 14 by 16 at (-1, 14).
    Font::Picture picture{Bitmap(size + 2 * margin, Bitmap::Format::Coverage),
                          {glyph.left - margin, glyph.top + margin}};
    for (int y = 0; y < size.y; ++y) {
        // Rows are stepped by the pitch, which may differ from the width because of padding.
        const uint8_t* from = glyph.bitmap.buffer + y * glyph.bitmap.pitch;
        uint8_t* to = picture.coverage.At(margin, margin + y);
        for (int x = 0; x < size.x; ++x, to += 2) to[0] = to[1] = from[x];
    }
    return picture;
}

}  // namespace

// Members are destroyed from last to first, so the stroker and the outlines go before the library
// that they belong to. Keep that order.
struct Font::Face {
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec_, FT_Done_Face> outlines;
    Owned<FT_StrokerRec_, FT_Stroker_Done> stroker;
    Owned<hb_font_t, hb_font_destroy> shaper;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    int pixelSize = 0;

    float Ems(hb_position_t length) const { return static_cast<float>(length) / outlines->units_per_EM; }
};

Font::Font(int id) : _id(id), _face(std::make_unique<Face>()) {
    const std::string file = FindFontFile(kFontFiles[id].name);
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    FT_Stroker stroker = nullptr;
    const bool failed = FT_Init_FreeType(&library) || FT_New_Face(library, file.c_str(), 0, &outlines) ||
                        FT_Stroker_New(library, &stroker);
    // The owners take the handles before the throw, so whatever was opened before the failure is
    // still freed.
    _face->library.reset(library);
    _face->outlines.reset(outlines);
    _face->stroker.reset(stroker);
    if (failed) throw std::runtime_error("can't read the font " + file);

    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    // HarfBuzz counts references, so the font keeps the face and the blob alive after these locals
    // go. Its scale is left at the default, font units, which Ems relies on.
    _face->shaper.reset(hb_font_create(face.get()));
}

Font::~Font() = default;

const Font& Font::Get(int id) {
    static std::array<std::unique_ptr<Font>, kFontCount> fonts;
    // If the constructor throws, the slot stays empty and the next call tries again.
    if (!fonts[id]) fonts[id].reset(new Font(id));
    return *fonts[id];
}

// The Chinese file is looked for only once a character is missing from the text face. When both
// lack it, the text face is returned and shaping yields glyph 0.
const Font& Font::For(char32_t character, bool bold) {
    const Font& text = Get(bold ? kTextBold : kText);
    if (text.Has(character)) return text;
    const Font& chinese = Get(bold ? kChineseBold : kChinese);
    return chinese.Has(character) ? chinese : text;
}

float Font::capHeight() {
    static const float height = [] {
        const Face& face = *Get(kText)._face;
        hb_position_t units = 0;
        hb_ot_metrics_get_position_with_fallback(face.shaper.get(), HB_OT_METRICS_TAG_CAP_HEIGHT, &units);
        return face.Ems(units);
    }();
    return height;
}

bool Font::isIdeographic() const { return _id >= kChinese; }

bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_face->shaper.get(), character, &glyph);
}

std::vector<Font::Glyph> Font::Shape(std::span<const char32_t> text, size_t first, size_t count) const {
    hb_buffer_t* buffer = _face->buffer.get();
    hb_buffer_clear_contents(buffer);
    // HarfBuzz gets the whole text but shapes only the given part, so it sees the neighbours, and
    // clusters count from the start of the text: a part that starts at 5 has clusters from 5 up.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(first), static_cast<int>(count));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string(isIdeographic() ? "zh-cn" : "en", -1));
    // Fills in only what is still unset, here the script; clearing the buffer had reset it.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_face->shaper.get(), buffer, kFeatures, std::size(kFeatures));

    std::vector<Glyph> glyphs(hb_buffer_get_length(buffer));
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, nullptr);
    const hb_glyph_position_t* place = hb_buffer_get_glyph_positions(buffer, nullptr);
    for (size_t i = 0; i < glyphs.size(); ++i)
        glyphs[i] = {info[i].codepoint,
                     info[i].cluster,
                     _face->Ems(place[i].x_advance),
                     {_face->Ems(place[i].x_offset), _face->Ems(place[i].y_offset)}};
    return glyphs;
}

Font::Picture Font::Render(const Rendering& rendering, int margin) const {
    FT_Face face = _face->outlines.get();
    if (std::exchange(_face->pixelSize, rendering.size) != rendering.size) FT_Set_Pixel_Sizes(face, 0, rendering.size);
    // Light hinting sharpens horizontal edges and leaves the widths, and so the layout, alone.
    if (FT_Load_Glyph(face, rendering.glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT)) return {};

    const FT_Pos thickening = Fixed(kFontFiles[_id].thickening * static_cast<float>(rendering.size));
    if (thickening > 0) FT_Outline_EmboldenXY(&face->glyph->outline, thickening, thickening / 2);
    // Emboldening grows the outline to the right, so half is taken back to keep it centred on its
    // unchanged advance. At size 32, 0.034 em is 70/64 of a pixel, and a shift of 0.25 gives 16 -
    // 35 = -19.
    FT_Outline_Translate(&face->glyph->outline, Fixed(rendering.shift) - thickening / 2, 0);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph)) return {};
    if (rendering.stroke > 0) {
        FT_Stroker_Set(_face->stroker.get(), Fixed(rendering.stroke), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // The outer border alone is a filled, grown shape rather than a ring.
        FT_Glyph_StrokeBorder(&glyph, _face->stroker.get(), /*inside=*/false, /*destroy=*/true);
    }
    const bool failed = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true);
    // A successful conversion replaces the glyph and a failed one leaves the old, so ownership is
    // taken only now.
    const Owned<FT_GlyphRec_, FT_Done_Glyph> owned(glyph);
    return failed ? Picture{} : ToPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph), margin);
}
