/*
 * Draws one stone from its record and its RuneConfig row, and keeps a copy of the record so that a
 * press on the button can hand it to the callback given to Init.
 */
#include "game/ui/heroes/runes/RuneStoneItem.h"

#include "game/tables/RuneConfig.h"
#include "game/ui/common/Labels.h"
#include "game/ui/common/tips/Tip.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void RuneStoneItem::OnCreate() {
    if (btnSelect) btnSelect->onClick.Subscribe(this, &RuneStoneItem::OnButtonClick);
}

void RuneStoneItem::Init(const player::RuneStoneInfo& stone, RuneStoneAction onBtnClick) {
    _info = stone;
    _onBtnClick = std::move(onBtnClick);

    // Without a row the texts, the picture and the tip are emptied, so a reused entry keeps
    // nothing of the stone before.
    const auto rune = RuneConfig::GetItem(stone.id());
    icon->SetSprite(rune ? rune->picture : "");
    if (equiped) equiped->SetActive(stone.equipcount() > 0);
    if (textLevel) textLevel->SetText(LevelText(stone.level()));
    if (textName) textName->SetText(rune ? rune->name : "");
    if (textRarity) ShowRarity(*textRarity, rune ? rune->rarity : "");
    SetTip(node(), rune ? Tip::Rune(stone.id(), stone.level()) : Tip());
}

void RuneStoneItem::OnButtonClick() {
    // Copies: the callback may fill this item anew.
    if (const auto onClick = _onBtnClick) onClick(player::RuneStoneInfo(_info));
}

void RuneStoneItem::Describe(Schema& schema) const {
    BIND_FIELDS(icon);
    // Templates may leave these out; Init and OnCreate test each one before use.
    BIND_OPTIONAL_FIELDS(equiped, btnSelect, textLevel, textName, textRarity);
}
