#include "game/ui/common/tips/PanelTipsBase.h"

#include "platform/scene/Node.h"

void PanelTipsBase::OnCreate() {
    UIPanel::OnCreate();
    _root = node().Find("Root");
    // A tip that took the pointer from its anchor would close itself and flicker.
    node().SetBlocksRaycasts(false);
}

void PanelTipsBase::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    _parent = param.GetOr<Handle<Node>>(0);
    _anchored = static_cast<bool>(_parent);
}

void PanelTipsBase::OnStart() {
    if (!_parent) return;
    _root->RebuildLayout();
    // Measured as drawn: beside a scaled anchor, its unscaled width would set the tip over it or leave a gap.
    const Rect anchor = node().toScreen().Inverse()(_parent->screenRect());
    const Rect screen = node().rect();
    const Vec2 half = _root->size() * 0.5f;

    const bool fitsLeft = anchor.min.x - _root->width() >= screen.min.x;
    const float x = fitsLeft ? anchor.min.x - half.x : anchor.max.x + half.x;
    float y = anchor.center().y;
    if (y + half.y > screen.max.y)
        y = screen.max.y - half.y;
    else if (y - half.y < screen.min.y)
        y = screen.min.y + half.y;
    _root->SetLocalPosition({x, y});
}

// A tip whose control was hidden or destroyed would otherwise stay open, with nothing left to close it.
void PanelTipsBase::OnUpdate(float) {
    if (_anchored && !(_parent && _parent->activeInHierarchy())) OnClose();
}
