/*
 * Widens the label's triangles so that the shader has room to draw around each glyph, and hands it
 * the colour and the width. OnStart gives the label a material of its own, and Refresh updates
 * that material and marks the vertices dirty, so that ModifyMesh grows the triangles by the
 * current width.
 */
#include "game/ui/common/layout/OutlineEx.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <span>

#include "platform/assets/Assets.h"
#include "platform/graphics/Material.h"
#include "platform/template/Schema.h"

namespace {

// One side of a triangle, as a step in position and the matching step in texture coordinates. A
// side without length answers 0 instead of dividing by it.
struct Edge {
    Edge(const Vertex& from, const Vertex& to) : way(to.position - from.position), uv(to.uv - from.uv) {}

    float length() const { return glm::length(way); }
    // 1 for a horizontal side, 0 for a vertical one.
    float levelness() const { return length() > 0 ? std::abs(way.x) / length() : 0; }
    // How far the texture coordinates move for one unit along the axis.
    Vec2 UvPerUnit(Axis axis) const { return length() > 0 ? uv / length() * (way[axis] > 0 ? 1.f : -1.f) : Vec2(0); }

    Vec2 way, uv;
};

Rect Bounds(std::span<const Vertex, 3> triangle, Vec2 Vertex::*point) {
    const Vec2 a = triangle[0].*point, b = triangle[1].*point, c = triangle[2].*point;
    return {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
}

void Grow(std::span<Vertex, 3> triangle, float width) {
    // Both halves of an upright quad have this same centre, so the corners they share move alike
    // and the quad stays whole.
    const Vec2 center = Bounds(triangle, &Vertex::position).center();
    // Taken before the corners move, as uv1 and uv2 must carry the glyph's own bounds and not the
    // grown ones.
    const Rect glyph = Bounds(triangle, &Vertex::uv);
    Edge across(triangle[0], triangle[1]), up(triangle[1], triangle[2]);
    // A triangle may start along either side, so the more level one is taken as across.
    if (across.levelness() <= up.levelness()) std::swap(across, up);

    for (Vertex& corner : triangle) {
        const Vec2 shift{corner.position.x > center.x ? width : -width, corner.position.y > center.y ? width : -width};
        corner.position += shift;
        // Moves the texture coordinates in proportion, so the glyph keeps its size inside the
        // larger triangle. If a side 10 long spans 0.2 of the texture, a shift of 2 moves them by
        // 0.04.
        corner.uv += across.UvPerUnit(kHorizontal) * shift.x + up.UvPerUnit(kVertical) * shift.y;
        corner.uv1 = glyph.min;
        corner.uv2 = glyph.max;
    }
}

}  // namespace

void OutlineEx::OnStart() {
    _label = node().Get<Label>();
    _material = std::make_shared<Material>(Assets::Load<Shader>("Shader/TextOutline"));
    _label->SetMaterial(_material);
    Refresh();
}

void OutlineEx::OnUpdate(float) {
    if (OutlineColor.a != _lastAlpha) Refresh();
}

void OutlineEx::Refresh() {
    _lastAlpha = OutlineColor.a;
    _material->SetColor("_OutlineColor", OutlineColor);
    _material->SetFloat("_OutlineWidth", static_cast<float>(OutlineWidth));
    _label->SetVerticesDirty();
}

void OutlineEx::ModifyMesh(std::vector<Vertex>& triangles) {
    // Three vertices make a triangle; an incomplete one at the end is left as it is.
    for (size_t i = 0; i + 3 <= triangles.size(); i += 3)
        Grow(std::span(triangles).subspan(i).first<3>(), static_cast<float>(OutlineWidth));
    // The mesh is rebuilt whenever the label's scale on the screen changes.
    if (_material) _material->SetFloat("_PixelsPerUnit", glm::length(node().toScreen().y));
}

void OutlineEx::Describe(Schema& schema) const { BIND_VALUES(OutlineColor, OutlineWidth); }
