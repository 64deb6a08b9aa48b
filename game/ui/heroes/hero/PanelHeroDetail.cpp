#include "game/ui/heroes/hero/PanelHeroDetail.h"

#include "game/core/AnimationPlayer.h"
#include "game/tables/DeckConfig.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/HerogrowConfig.h"
#include "game/tables/Value.h"
#include "game/ui/common/Labels.h"
#include "game/ui/common/cards/CardItem.h"
#include "platform/base/Format.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace {

constexpr int kTopLevel = 10;
constexpr int kLockedCardsPage = 2;

std::string AtLevel(const std::vector<int>& column, int level) {
    return level <= std::ssize(column) ? ToText(column[level - 1]) : "";
}

}  // namespace

void PanelHeroDetail::OnCreate() {
    UIPanel::OnCreate();
    btnAddLevel->onClick.Subscribe(this, [this] { ChangeLevel(1); });
    btnSubLevel->onClick.Subscribe(this, [this] { ChangeLevel(-1); });
    btnUnlock->onClick.Subscribe(this, [this] {
        PanelManager::inst().OpenPanel("PanelCollection", {kLockedCardsPage, _heroId});
    });
}

void PanelHeroDetail::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    _heroId = param.Get<int>(0);
    _level = 1;
    const auto hero = HeroConfig::GetItem(_heroId);
    if (!hero) return OnClose();
    anim->Play(hero->anim);
    textName->SetText(hero->name);
    textDesc->SetText(hero->desc);
    Refresh();
    ShowDeck(hero->startcard);
}

void PanelHeroDetail::ShowDeck(int deckId) {
    const auto deck = DeckConfig::GetItem(deckId);
    const size_t count = deck ? std::min(deck->cardId.size(), deck->amount.size()) : 0;
    cardList->Foreach<CardItem>(static_cast<int>(count), [&](int index, CardItem& card) {
        card.Init(deck->cardId[index], deck->amount[index]);
    });
}

void PanelHeroDetail::ChangeLevel(int by) {
    _level = std::clamp(_level + by, 1, kTopLevel);
    Refresh();
}

void PanelHeroDetail::Refresh() {
    const auto growth = HerogrowConfig::GetItem(_heroId);
    textLevel->SetText(LevelText(_level));
    textHp->SetText(Value::HeroHealthAt(_level));
    textMp->SetText(growth ? AtLevel(growth->mp, _level) : "");
    textDeal->SetText(growth ? AtLevel(growth->choupai, _level) : "");
    btnSubLevel->SetUsable(_level > 1);
    btnAddLevel->SetUsable(_level < kTopLevel);
}

void PanelHeroDetail::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(cardList, anim, textName, textHp, textMp, textDeal, textLevel, textDesc, btnAddLevel, btnSubLevel,
                btnUnlock);
}
