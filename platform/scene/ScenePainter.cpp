/*
 * Paints the node tree into one flat draw list and remembers in each painted node which run of
 * quads covers it and its descendants. PaintAll rebuilds the list from the layers. Patch then
 * follows the dirty flags down from the root, repaints a dirty subtree into a spare list and swaps
 * that in over the recorded run. When Patch gives no value, PaintAll has to follow, because dirty
 * flags may already be cleared.
 */
#include "platform/scene/ScenePainter.h"

#include "platform/assets/Assets.h"
#include "platform/graphics/Material.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Node.h"

ScenePainter::Inherited ScenePainter::Inherited::Through(const Node& node) const {
    return {node._clips ? clip.Intersection(node.screenRect()) : clip, alpha * node._alpha, grey || node._grey};
}

ScenePainter::Inherited ScenePainter::InheritedBy(const Node& node) {
    // Leaves out the node's own clip, alpha and grey, which Paint adds itself. Alphas multiply:
    // parents of 0.5 and 0.5 hand down 0.25.
    if (!node._parent) return {};
    Inherited inherited = InheritedBy(*node._parent).Through(*node._parent);
    if (node._canvas && node._canvas->overrideSorting()) inherited.clip = DrawList::kNoClip;
    return inherited;
}

void ScenePainter::PaintAll(const std::vector<Node*>& layers) {
    _materialRevision = Material::revision();
    _list.Clear();
    _patch.Clear();
    for (Node* layer : layers) Paint(*layer, InheritedBy(*layer), _list, 0);
}

std::optional<bool> ScenePainter::Patch(Node& root) {
    const bool materialsChanged = std::exchange(_materialRevision, Material::revision()) != Material::revision();
    if (!root._drawDirty && !root._drawDirtyBelow) return materialsChanged;
    return PatchBelow(root) ? std::optional(true) : std::nullopt;
}

bool ScenePainter::PatchBelow(Node& node) {
    if (node._drawDirty) {
        // Read before Paint, which overwrites both.
        const size_t first = node._firstQuad, count = node._quadCount;
        _patch.Clear();
        _metOtherLayer = false;
        Paint(node, InheritedBy(node), _patch, first);
        // A separate layer below is not repainted here, though it inherits from this node, so
        // meeting one forces a full paint.
        return !_metOtherLayer && _list.Replace(first, count, _patch);
    }
    node._drawDirtyBelow = false;
    for (const auto& child : node._children)
        if (child->_active && (child->_drawDirty || child->_drawDirtyBelow) && !PatchBelow(*child)) return false;
    return true;
}

void ScenePainter::Paint(Node& node, Inherited inherited, DrawList& list, size_t firstQuad) {
    node._drawDirty = node._drawDirtyBelow = false;
    const size_t start = list.size();
    inherited = inherited.Through(node);

    if (Graphic* graphic = node._graphic; graphic && graphic->enabled()) {
        const Color tint = graphic->_shade.WithAlpha(inherited.alpha);
        if (tint.a * graphic->_color.a > 0 &&
            (inherited.clip == DrawList::kNoClip || inherited.clip.Overlaps(node.screenRect())))
            graphic->Draw(
                {list, node.toScreen(), inherited.clip, tint, inherited.grey ? GreyMaterial() : graphic->_material});
    }
    for (const auto& child : node._children) {
        if (!child->_active) continue;
        // Such a canvas appears only if it is itself among the layers given to PaintAll.
        if (child->_canvas && child->_canvas->overrideSorting())
            _metOtherLayer = true;
        else
            Paint(*child, inherited, list, firstQuad);
    }
    // When patching, `list` starts empty: a child begun after 3 quads of a patch at 40 records 43.
    node._firstQuad = static_cast<uint32_t>(firstQuad + start);
    node._quadCount = static_cast<uint32_t>(list.size() - start);
}

const MaterialPtr& ScenePainter::GreyMaterial() {
    if (!_grey) _grey = std::make_shared<Material>(Assets::Load<Shader>("Shader/Grey"));
    return _grey;
}
