#include "game/ui/common/cards/PanelCardInfo.h"

#include "framework/ui/PanelManager.h"
#include "game/tables/CardConfig.h"
#include "game/tables/CardTypeConfig.h"
#include "game/tables/ElementConfig.h"
#include "game/ui/common/cards/CardFace.h"
#include "game/ui/common/cards/PanelCardUnlock.h"
#include "platform/template/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void PanelCardInfo::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    if (!param.GetOr<Handle<Node>>(0)) return;
    const auto card = CardConfig::GetItem(param.Get<int>(1));
    if (!card) return;
    const int element = param.GetOr<int>(2, card->nature);
    _cardLockCfg = param.GetOr<CardlockConfig::Row>(4);

    CardFace{*background, *icon, *imgCost, *textCost, *textName, *textDesc}.Show(*card, element);
    ShowDetails(*card, element);
    ShowLock(param.GetOr<std::string>(3));
}

void PanelCardInfo::ShowDetails(const CardConfigItem& card, int element) {
    textTitle->SetText(card.name);
    textDescribe->SetText(textDesc->text());

    const auto type = CardTypeConfig::Find(card.type);
    textType->SetText(type ? type->name : "");
    const auto property = ElementConfig::Find(element);
    textProperty->SetText(property ? property->name : "");
    imgProperty->SetSprite(property ? ElementSpritePath(element) : "");

    const auto upgraded = card.upgrade != 0 ? CardConfig::GetItem(card.upgrade) : nullptr;
    textUp->node().parent()->SetActive(static_cast<bool>(upgraded));
    if (upgraded) textUp->SetText(upgraded->name);
}

void PanelCardInfo::ShowLock(const std::string& condition) {
    textLockInfo->SetText(condition);
    textLockInfo->node().parent()->SetActive(static_cast<bool>(_cardLockCfg));
    if (_cardLockCfg) textUnlockCost->SetText(_cardLockCfg->unlockneed);
}

void PanelCardInfo::OnUnlockClick() {
    PanelManager::inst().OpenPanel<PanelCardUnlock>({_cardLockCfg});
    OnClose();
}

void PanelCardInfo::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(background, icon, imgCost, textCost, textName, textDesc);
    BIND_FIELDS(textTitle, textDescribe, textType, imgProperty, textProperty, textUp, textLockInfo, textUnlockCost);
    BIND_ACTIONS(OnUnlockClick);
}
