/*
 * Fills a token's icon and count from its table row and keeps the id and callback that a later
 * click reports. Init can be called again with the same id to renew just the count and the
 * callback, while the picture and the tip are set when the id changes.
 */
#include "game/ui/battle/widgets/ViewBattleToken.h"

#include "game/tables/TokenTexts.h"
#include "game/ui/common/tips/Tip.h"
#include "game/ui/common/tips/ToolTip.h"
#include "platform/template/Schema.h"
#include "platform/time/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

constexpr float kPopScale = 1.9f, kPopSeconds = 0.45f;

}  // namespace

void ViewBattleToken::Init(int tokenId, int count, std::function<void(int)> onClick) {
    const auto token = TokenConfig::GetItem(tokenId);
    if (!token) return;
    _onClick = std::move(onClick);
    textCount->SetActive(count > 0);
    textCount->SetText(count);
    if (std::exchange(_tokenId, tokenId) == tokenId) return;

    icon->SetSprite(token->picture);
    icon->SetNativeSize();
    // The lambda holds its own copy of the row handle, as it can run after Init has returned.
    if (node().Get<ToolTip>()) SetTip(*this, [token] { return Tip::Simple(token->name, TokenDesc(*token)); });
}

void ViewBattleToken::Pop() {
    // A pop still running is ended first, or two tweens would set the scale at once.
    Tween::Kill(icon->node());
    icon->node().SetScale(kPopScale);
    Tween::Scale(icon->node(), 1, kPopSeconds);
}

void ViewBattleToken::OnPointerClick(const PointerEvent& event) {
    // A copy, as the callback may give the icon another one.
    if (const auto onClick = _onClick)
        onClick(_tokenId);
    else
        event.Pass();
}

void ViewBattleToken::Describe(Schema& schema) const { BIND_FIELDS(icon, textCount); }
