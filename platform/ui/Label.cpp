/*
 * Lays out a text for the room its node gives, turns the layout into glyph quads and copies those
 * into the draw list. The work is cached in two stages: the layout holds for one room and colour,
 * the mesh for one scale on screen. A new layout makes the mesh stale, while a new scale rebuilds
 * only the mesh. Draw, Arrange and the measuring methods all go through layout(), which renews the
 * first stage when needed.
 */
#include "platform/ui/Label.h"

#include <cmath>

#include "platform/graphics/DrawList.h"
#include "platform/template/Schema.h"

namespace {

constexpr float kDefaultShrink = 0.65f;
constexpr float kSmallestReadable = 11;
constexpr float kLargestFont = 400;
constexpr float kShrinkStep = 0.94f;
// The line box is taller than the letters, so this share of the font size may stick out unseen.
constexpr float kLineSlack = 0.25f;

// Splits each quad into the triangles 0-1-2 and 2-3-0, lets the effect change them, and reads the
// corners back from vertices 0, 1, 2 and 4 of each six. Vertices 3 and 5 repeat corners 2 and 0,
// so what the effect does to those two copies is dropped.
void Apply(MeshEffect& effect, std::vector<Quad>& quads) {
    std::vector<Vertex> triangles;
    for (const Quad& quad : quads)
        triangles.insert(triangles.end(), {quad[0], quad[1], quad[2], quad[2], quad[3], quad[0]});
    effect.ModifyMesh(triangles);
    for (size_t i = 0; i < quads.size() && i * 6 + 5 < triangles.size(); ++i)
        quads[i] = {triangles[i * 6], triangles[i * 6 + 1], triangles[i * 6 + 2], triangles[i * 6 + 4]};
}

}  // namespace

void Label::SetText(std::string text) {
    if (_text == text) return;
    _text = std::move(text);
    Invalidate();
}

void Label::SetFontSize(float size) {
    _style.size = std::clamp(size, 1.f, kLargestFont);
    Invalidate();
}

// The point places the whole block in textRect, while the style aligns the lines within the block.
// An x other than exactly 0 or 1 centres them.
void Label::SetAlignment(Alignment alignment) {
    _alignment = alignment.point;
    _style.align = _alignment.x == 0 ? TextAlign::Left : _alignment.x == 1 ? TextAlign::Right : TextAlign::Center;
}

// A width of 0 or less removes the outline. The colour is remembered apart from it, so width and
// colour can be set in either order.
void Label::SetOutline(float width) {
    _style.outline = width > 0 ? std::optional(TextOutline{width, _outlineColor}) : std::nullopt;
}

void Label::SetOutlineColor(Color color) {
    _outlineColor = color;
    if (_style.outline) _style.outline->color = color;
}

void Label::SetShadow(bool shadow) { _style.shadow = shadow ? std::optional(TextShadow()) : std::nullopt; }

float Label::PreferredWidth(std::string_view text) const { return TextLayout(text, _style).size().x; }

void Label::Invalidate() {
    _layoutRoom.reset();
    node().MarkLayoutDirty();
    Redraw();
}

// The layout stays valid; only the mesh is made again, from unmodified glyphs.
void Label::SetVerticesDirty() {
    _meshPixelsPerUnit = 0;
    Redraw();
}

Vec2 Label::Room() const {
    return {node().FitsContent(kHorizontal) ? _maxWidth : node().width(),
            node().FitsContent(kVertical) ? TextLayout::kUnbounded : node().height()};
}

const TextLayout& Label::layout() {
    const Vec2 room = Room();
    if (_layoutRoom == room && _style.color == color()) return _layout;
    _layoutRoom = room;
    _style.color = color();
    // The mesh comes from the old layout, so it is stale too.
    _meshPixelsPerUnit = 0;

    // Without a minimum of its own, a size of 40 may shrink to about 26, but a size of 12 only to
    // 11.
    const float smallest =
        std::max(1.f, _minFontSize > 0 ? _minFontSize : std::max(_style.size * kDefaultShrink, kSmallestReadable));
    // From 40 the sizes tried are 40, 37, 34, 31, 29, 27 and about 26. Rounding down makes each
    // step smaller until the floor is reached, so the loop ends. A size already below the floor is
    // tried once and never enlarged.
    for (TextStyle style = _style;; style.size = std::max(smallest, std::floor(style.size * kShrinkStep))) {
        _layout = TextLayout(_text, style, room.x);
        _overflows = _layout.size().x > room.x + 1 || _layout.size().y > room.y + style.size * kLineSlack;
        if (!_overflows || style.size <= smallest) return _layout;
    }
}

bool Label::overflows() {
    layout();
    return _overflows && !_text.empty();
}

// The alignment shares out the space left over: a text 60 wide in a node 100 wide starts 20 from
// the left when centred. If the text is larger than the node, the difference is negative and it
// sticks out.
Rect Label::textRect() {
    const Vec2 size = layout().size();
    const Vec2 corner = node().rect().min + (node().size() - size) * _alignment;
    return {corner, corner + size};
}

// Room() ignores the node's length on a fitted axis, so resizing here does not make the layout
// stale.
void Label::Arrange() {
    for (const Axis axis : {kHorizontal, kVertical})
        if (node().FitsContent(axis)) node().Resize(axis, layout().size()[axis]);
}

// Needs a current _layout; Draw sees to that by calling textRect first.
void Label::BuildMesh(float pixelsPerUnit) {
    _meshPixelsPerUnit = pixelsPerUnit;
    _mesh = _layout.Mesh(pixelsPerUnit);
    if (auto* effect = node().Get<MeshEffect>())
        for (GlyphRun& run : _mesh) Apply(*effect, run.quads);
}

void Label::Draw(const Brush& brush) {
    if (_text.empty()) return;
    const Rect block = textRect();
    const float pixelsPerUnit = std::hypot(brush.toScreen.y.x, brush.toScreen.y.y);
    // A node scaled to nothing has no usable glyph size, and 0 is also the mark of a stale mesh.
    if (!std::isnormal(pixelsPerUnit)) return;
    if (pixelsPerUnit != _meshPixelsPerUnit) BuildMesh(pixelsPerUnit);

    // Glyphs are crisp only from a whole pixel.
    Transform toScreen = brush.toScreen;
    // The mesh is placed by the block's top left corner.
    toScreen.origin = brush.toScreen(Vec2(block.min.x, block.max.y));
    toScreen.origin = {std::round(toScreen.origin.x), std::round(toScreen.origin.y)};
    const uint32_t tint = PackColor(brush.tint);
    // Position and tint are applied to the copies, so _mesh can serve again when the node moves or
    // fades.
    for (const GlyphRun& run : _mesh) {
        const std::span<Quad> quads = brush.list.Add(run.texture, brush.material, brush.clip, run.quads.size());
        std::copy(run.quads.begin(), run.quads.end(), quads.begin());
        for (Quad& quad : quads)
            for (Vertex& corner : quad) {
                corner.position = toScreen(corner.position);
                corner.color = MultiplyColors(corner.color, tint);
            }
    }
}

void Label::Describe(Schema& schema) const {
    Graphic::Describe(schema);
    schema.Value("text", static_cast<void (Label::*)(std::string)>(&Label::SetText));
    schema.Value("fontSize", &Label::SetFontSize);
    schema.Value("minFontSize", &Label::_minFontSize);
    schema.Value("maxWidth", &Label::_maxWidth);
    schema.Value("bold", &Label::SetBold);
    schema.Value("wrap", &Label::SetWrap);
    schema.Value("richText", &Label::SetRichText);
    schema.Value("lineSpacing", &Label::SetLineSpacing);
    schema.Value("align", &Label::SetAlignment);
    schema.Value("outline", &Label::SetOutline);
    schema.Value("outlineColor", &Label::SetOutlineColor);
    schema.Value("shadow", &Label::SetShadow);
}
