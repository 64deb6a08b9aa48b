/*
 * Fills an enlarged card view from the config tables and, if given a node, lets it rise beside
 * that. Show looks up the card, Fill writes the face and the extra lines, and RiseBeside starts
 * the tweens that Hide stops.
 */
#include "game/ui/battle/cards/HandCardInfo.h"

#include "game/tables/CardConfig.h"
#include "game/tables/CardTypeConfig.h"
#include "game/tables/ElementConfig.h"
#include "game/ui/common/cards/CardFace.h"
#include "platform/template/Schema.h"
#include "platform/time/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

// From the anchor, in world units.
constexpr Vec2 kStart{0.7f, -3}, kEnd{0.7f, 3.2f};
constexpr float kStartScale = 0.6f, kEndScale = 0.9f, kStartAlpha = 0.2f;

// Accepts whatever a table lookup returns and gives an empty name when there is no row, so a gap
// in a table leaves a blank label.
template <class Row>
std::string NameOf(const Row& row) {
    return row ? row->name : std::string();
}

}  // namespace

void HandCardInfo::Show(const Params& param) {
    const auto card = CardConfig::GetItem(param.Get<int>(1));
    // An unknown id returns before anything is touched: the earlier content and visibility stay.
    if (!card) return;
    // Without an explicit element the card's own nature is used.
    Fill(*card, param.GetOr<int>(2, card->nature));
    _parent = param.GetOr<Handle<Node>>(0);
    if (_parent) RiseBeside(*_parent);
}

void HandCardInfo::Fill(const CardConfigItem& card, int element) {
    CardFace{*background, *icon, *imgCost, *textCost, *textName, *textDescribe}.Show(card, element);
    textType->SetText(NameOf(CardTypeConfig::GetItem(card.type)));
    imgProperty->SetSprite(ElementSpritePath(element));
    textProperty->SetText(NameOf(ElementConfig::GetItem(element)));
    // An upgrade of 0 means the card cannot be upgraded: no upgraded card to look up, and its line is hidden.
    textUp->node().parent()->SetActive(card.upgrade != 0);
    if (card.upgrade != 0) textUp->SetText(NameOf(CardConfig::GetItem(card.upgrade)));
}

void HandCardInfo::RiseBeside(const Node& anchor) {
    // A rise still under way would fight the new start values, so it is stopped before they are
    // set.
    Tween::Kill(node());
    SetActive(true);
    node().SetWorldPosition(anchor.worldPosition() + kStart);
    node().SetScale(kStartScale);
    node().SetAlpha(kStartAlpha);
    // Start and end share the same x offset, so it moves straight up: beside an anchor at (2, 1)
    // it goes from (2.7, -2) to (2.7, 4.2).
    Tween::MoveWorld(node(), anchor.worldPosition() + kEnd, tweenDuration);
    Tween::Scale(node(), kEndScale, tweenDuration);
    Tween::Fade(node(), 1, tweenDuration);
}

void HandCardInfo::Hide() {
    SetActive(false);
    Tween::Kill(node());
}

void HandCardInfo::Describe(Schema& schema) const {
    BIND_FIELDS(background, icon, imgCost, imgType, imgProperty, textCost, textName, textType, textProperty, textUp);
    schema.Field("textDesc", &HandCardInfo::textDescribe);  // as the card face calls it
    BIND_VALUES(tweenDuration);
}
