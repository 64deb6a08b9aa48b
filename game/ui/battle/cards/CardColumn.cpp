/*
 * Stacks its children downwards from the top edge, centred, with a common step taken from the
 * first child's size. The first arrangement sets positions at once; OnStart then turns gliding on
 * for later ones.
 */
#include "game/ui/battle/cards/CardColumn.h"

#include "platform/template/Schema.h"
#include "platform/time/Tween.h"

namespace {

constexpr float kGlideSeconds = 0.25f;

}  // namespace

void CardColumn::OnStart() {
    Arrange();
    _glides = true;
}

void CardColumn::Arrange() {
    const int count = node().childCount();
    if (!enabled() || count == 0) return;
    const Vec2 card = node().child(0).size();
    // With height 400, cards 100 high, spacing 10 and 5 cards, the step is min(110, 300 / 4) = 75,
    // so the last card ends at the bottom edge. The max keeps a single card from dividing by zero.
    const float step =
        std::min(card.y + spacing, (node().height() - card.y) / static_cast<float>(std::max(1, count - 1)));
    for (int index = 0; index < count; ++index) {
        Node& child = node().child(index);
        const Vec2 corner{node().rect().center().x - card.x / 2, node().rect().max.y - card.y - step * index};
        // A local position places the pivot, not the corner.
        const Vec2 place = corner + card * child.pivot();
        Tween::Kill(child);
        if (_glides)
            Tween::MoveLocal(child, place, kGlideSeconds);
        else
            child.SetLocalPosition(place);
    }
}

void CardColumn::Describe(Schema& schema) const { BIND_VALUES(spacing); }
