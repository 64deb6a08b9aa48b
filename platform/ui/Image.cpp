/*
 * Draws a sprite into the rectangle of its node, as one quad or, when the sprite has a border, as
 * up to nine. The setters ask for a redraw only on a change. Draw picks DrawWhole or DrawSliced,
 * which pair areas of the node with the matching shares of the sprite, from 0 to 1, and pass each
 * pair to AddQuad.
 */
#include "platform/ui/Image.h"

#include "platform/assets/Assets.h"
#include "platform/graphics/DrawList.h"
#include "platform/scene/Layout.h"
#include "platform/template/Schema.h"

namespace {

void AddQuad(const Brush& brush, const Sprite& sprite, const Rect& area, const Rect& shares, uint32_t color) {
    // A fill of 0 or a border side of 0 leaves pieces with nothing to draw.
    if (area.empty()) return;
    Quad& quad = brush.list.Add(sprite.texture, brush.material, brush.clip, 1).front();
    quad = MakeQuad(area, {sprite.UvAt(shares.min), sprite.UvAt(shares.max)}, color);
    for (Vertex& corner : quad) corner.position = brush.toScreen(corner.position);
}

}  // namespace

void Image::SetSprite(SpritePtr sprite) {
    if (_sprite == sprite) return;
    _sprite = std::move(sprite);
    FitNodeToSprite();
    Redraw();
}

void Image::SetSprite(const std::string& path) { SetSprite(path.empty() ? nullptr : Assets::Load<Sprite>(path)); }

void Image::SetNativeSize() {
    if (_sprite) node().SetSize(_sprite->size);
}

void Image::FitNodeToSprite() {
    const bool width = node().FitsContent(kHorizontal), height = node().FitsContent(kVertical);
    // On a node with a Layout the sprite does not decide the size.
    if (!_sprite || (!width && !height) || node().Get<Layout>()) return;
    const Vec2 natural = _sprite->size;
    const bool keepsShape = width != height && _sprite->border == Insets() && _fit == Fit::Contain;
    // When only one axis fits the content, the other sets the scale: a 200 x 100 sprite on a node
    // 50 high is scaled by 0.5 and makes the node 100 wide.
    const float scale = !keepsShape ? 1 : width ? node().height() / natural.y : node().width() / natural.x;
    if (width) node().Resize(kHorizontal, natural.x * scale);
    if (height) node().Resize(kVertical, natural.y * scale);
}

void Image::SetFillAmount(float amount) {
    // NaN is not above 0 either, so it becomes 0 as well.
    amount = amount > 0 ? std::min(amount, 1.f) : 0;
    if (std::exchange(_fillAmount, amount) != amount) Redraw();
}

void Image::Describe(Schema& schema) const {
    Graphic::Describe(schema);
    schema.Value("sprite", static_cast<void (Image::*)(SpritePtr)>(&Image::SetSprite));
    schema.Choice("fit", &Image::_fit, {"contain", "stretch", "cover"});
    schema.Choice("fillMethod", &Image::_fillMethod, {"horizontal", "vertical"});
    schema.Value("fillAmount", &Image::SetFillAmount);
}

void Image::Draw(const Brush& brush) {
    if (!_sprite || node().rect().empty()) return;
    const uint32_t packed = PackColor(color() * brush.tint);
    _sprite->border == Insets() ? DrawWhole(brush, packed) : DrawSliced(brush, packed);
}

Rect Image::Filled(Rect area) const {
    // The values of `_fillMethod` double as axis indexes, 0 for x and 1 for y, so their order
    // matters.
    const int axis = static_cast<int>(_fillMethod);
    area.max[axis] = Lerp(area.min[axis], area.max[axis], _fillAmount);
    return area;
}

void Image::DrawWhole(const Brush& brush, uint32_t color) const {
    const Rect box = node().rect();
    Rect picture = box;
    if (_fit != Fit::Stretch && _sprite != Sprite::White()) {
        // A 200 x 100 sprite in a 100 x 100 box has the ratios 0.5 and 1. Contain takes 0.5 and
        // draws 100 x 50; cover takes 1, and the box then cuts the picture to the shares 0.25 to
        // 0.75 across.
        const Vec2 ratio = box.size() / _sprite->size;
        const Vec2 half =
            _sprite->size * (_fit == Fit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y)) * 0.5f;
        picture = {box.center() - half, box.center() + half};
    }
    const Rect shown = Filled(picture.Intersection(box));
    // Shares are measured against the whole picture, so a fill cuts the sprite off instead of
    // squeezing it.
    AddQuad(brush, *_sprite, shown,
            {(shown.min - picture.min) / picture.size(), (shown.max - picture.min) / picture.size()}, color);
}

// A partly filled bar is a shorter bar, so that it keeps both of its ends.
void Image::DrawSliced(const Brush& brush, uint32_t color) const {
    const Rect box = Filled(node().rect());
    const Insets& border = _sprite->border;
    const Vec2 before{border.left, border.bottom}, after{border.right, border.top};
    // Corners that do not fit shrink alike on both axes, and stay round.
    const Vec2 room = node().size() / (border.total() + 1e-3f);
    Vec2 squeeze(std::min({1.f, room.x, room.y}));
    // A fill can leave less room along its own axis only. Borders of 20 and 20 in a bar cut to 25
    // are scaled by 0.625 to 12.5 each, so the two ends meet without overlapping. The small addend
    // avoids a division by zero where an axis has no border.
    for (const int axis : {0, 1})
        squeeze[axis] = std::min(squeeze[axis], box.size()[axis] / (border.total()[axis] + 1e-3f));

    // Four edges on each axis bound three columns and three rows. The squeeze applies to the areas
    // but not to the shares, so a shrunken corner still shows its whole part of the sprite.
    const Vec2 edges[] = {box.min, box.min + before * squeeze, box.max - after * squeeze, box.max};
    const Vec2 shares[] = {Vec2(0), before / _sprite->size, Vec2(1) - after / _sprite->size, Vec2(1)};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            AddQuad(brush, *_sprite, {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                    {{shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}}, color);
}
