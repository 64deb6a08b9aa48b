/*
 * Fills a card's detail panel each time it opens: the face, the details, the statuses that its
 * text names, and the lock section. The face comes first, because the later steps read the card
 * text back from the label that it was given. The lock row taken at opening decides whether the
 * lock section shows, and is handed on to the unlock panel when the player asks for it.
 */
#include "game/ui/common/cards/PanelCardInfo.h"

#include "game/rules/CardIds.h"
#include "game/tables/CardConfig.h"
#include "game/tables/CardTypeConfig.h"
#include "game/tables/ElementConfig.h"
#include "game/tables/Text.h"
#include "game/tables/TokenTexts.h"
#include "game/ui/common/cards/CardFace.h"
#include "game/ui/common/cards/PanelCardUnlock.h"
#include "platform/template/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

constexpr int kStatusText = 1230;

}  // namespace

void PanelCardInfo::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    if (!param.GetOr<Handle<Node>>(0)) return;
    const auto card = CardConfig::GetItem(param.Get<int>(1));
    if (!card) return;
    // The caller's element wins over the card's own nature, on the face and in the property line
    // alike.
    const int element = param.GetOr<int>(2, card->nature);
    // Assigned anew for each card shown, so the row of an earlier card does not linger when none
    // is passed.
    _cardLockCfg = param.GetOr<CardlockConfig::Row>(4);

    CardFace{*background, *icon, *imgCost, *textCost, *textName, *textDesc}.Show(*card, element);
    ShowDetails(*card, element);
    ShowLock(param.GetOr<std::string>(3));
}

void PanelCardInfo::ShowDetails(const CardConfigItem& card, int element) {
    textTitle->SetText(card.name);
    textDescribe->SetText(textDesc->text());
    // Searches the label's text, not the raw table text, so the statuses match what the player
    // reads.
    ShowStatuses(textDesc->text());

    // A new player drags every card onto the field, where equipment does not go.
    textHowToPlay->SetActive(card.type == CardKind::Equipment);

    const auto type = CardTypeConfig::GetItem(card.type);
    textType->SetText(type ? type->name : "");
    const auto property = ElementConfig::GetItem(element);
    textProperty->SetText(property ? property->name : "");
    imgProperty->SetSprite(property ? ElementSpritePath(element) : "");

    // An upgrade of 0, or one that names no card, hides the line: shown, it would promise an upgrade to nothing.
    const auto upgraded = card.upgrade != 0 ? CardConfig::GetItem(card.upgrade) : nullptr;
    // The parent is switched, so whatever shares it with the label hides too.
    textUp->node().parent()->SetActive(static_cast<bool>(upgraded));
    if (upgraded) textUp->SetText(upgraded->name);
}

void PanelCardInfo::ShowStatuses(const std::string& cardText) {
    // A case-sensitive substring search that leaves out tokens flagged as features.
    const auto named = TokenConfig::Where([&](const TokenConfigItem& token) {
        return token.isFeature == 0 && cardText.find(token.name) != std::string::npos;
    });
    statusList->SetActive(!named.empty());
    statusList->Refresh(std::ssize(named), [&](int index, Node& item) {
        const TokenConfigItem& token = *named[index];
        Handle(item.GetInChildren<Image>())->SetSprite(token.picture);
        Handle(item.GetInChildren<Label>())->SetText(Text::Get(kStatusText, token.name, TokenDesc(token)));
    });
}

void PanelCardInfo::ShowLock(const std::string& condition) {
    textLockInfo->SetText(condition);
    textLockInfo->node().parent()->SetActive(static_cast<bool>(_cardLockCfg));
    if (_cardLockCfg) textUnlockCost->SetText(_cardLockCfg->unlockneed);
}

void PanelCardInfo::OnUnlockClick() {
    // The row goes in position 0, where PanelCardUnlock looks for it.
    PanelManager::inst().OpenPanel<PanelCardUnlock>({_cardLockCfg});
    OnClose();
}

void PanelCardInfo::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(background, icon, imgCost, textCost, textName, textDesc);
    BIND_FIELDS(textTitle, textDescribe, textHowToPlay, textType, imgProperty, textProperty, textUp, textLockInfo,
                textUnlockCost);
    BIND_FIELDS(statusList);
    BIND_ACTIONS(OnUnlockClick);
}
