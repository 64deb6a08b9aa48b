/*
 * Widens the row as cards are added and scales this node down by the same factor, so the row keeps
 * its visible width. OnUpdate refits when the child count changes.
 */
#include "game/ui/battle/cards/HandFitter.h"

#include "game/ui/common/layout/CustomHorizontalLayoutGroup.h"
#include "platform/template/Schema.h"
#include "platform/time/Tween.h"

namespace {

constexpr float kFitSeconds = 0.3f;  // as long as the row takes to close up

}  // namespace

// Measured before the first Fit, which may change the row's width.
void HandFitter::OnCreate() { _room = row->node().width(); }

void HandFitter::OnUpdate(float) {
    if (row->node().childCount() != _fittedCount) Fit(true);
}

void HandFitter::Fit(bool smooth) {
    Node& cards = row->node();
    _fittedCount = cards.childCount();
    const float cell = _fittedCount > 0 ? cards.child(0).width() + row->horizontalSpace : 0;
    // With room 1000, cells of 200 and smallest 0.8, 6 cards give width 1200 and scale 0.83; 8
    // would need 1600 but stop at 1250. An empty row gets the plain room.
    const float width = std::clamp(cell * static_cast<float>(_fittedCount), _room, _room / smallest);
    if (width == cards.width()) return;
    cards.SetWidth(width);
    row->SetLayoutHorizontal(smooth);

    const float scale = _room / width;
    // Scaling moves a point p to p * scale; this offset brings fixedPoint back to where it was.
    const Vec2 place = fixedPoint * (1 - scale);
    Tween::Kill(node());
    Tween::Scale(node(), scale, smooth ? kFitSeconds : 0);
    Tween::Move(node(), place, smooth ? kFitSeconds : 0);
}

void HandFitter::Describe(Schema& schema) const {
    BIND_FIELDS(row);
    BIND_VALUES(smallest, fixedPoint);
}
