/*
 * Fills the result screen of a run from five values passed by position, then adds the hero's
 * picture, name and rune stones. The hero's name and picture come from the static table, while the
 * stones come from the player's own copy of that hero. Confirming moves the guide on if one is
 * running, closes the panel and enters the main state.
 */
#include "game/ui/adventure/entry/PanelAdventureVictory.h"

#include "game/core/GameStateManager.h"
#include "game/models/ModelGuide.h"
#include "game/models/ModelPlayer.h"
#include "game/tables/GuideSteps.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/RuneConfig.h"
#include "game/tables/Text.h"
#include "game/ui/common/cards/CardItem.h"
#include "game/ui/common/icons/UIViewItem.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "protocol/adventure.pb.h"

namespace {

// Takes two lookups: the guid finds the player's stone, and that stone's id finds the rune row
// with the picture. If either is missing the icon is hidden, so an empty socket shows nothing.
void ShowRuneStone(Image& icon, int stoneGuid) {
    const auto stone = ModelPlayer::inst().GetRuneStoneInfo(stoneGuid);
    const auto rune = stone ? RuneConfig::GetItem(stone->id()) : nullptr;
    icon.SetActive(static_cast<bool>(rune));
    if (rune) icon.SetSprite(rune->picture);
}

}  // namespace

void PanelAdventureVictory::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    Log::Info("显示结算界面·········");
    // Params are read by position and type, so the opener must keep this order: 1 is the spoils, 2
    // the deck, 3 the hero's id, 4 the kills, with the score at 0.
    const auto& items = param.Get<std::vector<item::ItemInfo>>(1);
    const auto& deck = param.Get<std::vector<adventure::CardInfo>>(2);
    const int kills = param.Get<int>(4);
    Log::Info("param[4]::{0}", kills);
    Log::Info("items length::::{0}", items.size());
    Log::Info("CardInfo length::::{0}", deck.size());

    textScore->SetText(Text::Get(Text::ScorePrefix) + ToText(param.Get<int>(0)));
    killCount->SetText(kills);
    cardCount->SetText(deck.size());
    list->Show<UIViewItem>(items, [](UIViewItem& view, const auto& item) { view.Init(item, true); });
    CardList->Show<CardItem>(deck, [](CardItem& face, const auto& card) { face.Init(card.cardid(), card.count()); });
    ShowHero(param.Get<int>(3));
}

void PanelAdventureVictory::ShowHero(int heroId) {
    const auto hero = HeroConfig::GetItem(heroId);
    // A hero id without a table row gives a blank picture and name.
    heroIcon->SetSprite(hero ? hero->smallpicture : "");
    heroName->SetText(hero ? hero->name : "");
    const auto owned = ModelPlayer::inst().GetHeroInfo(heroId);
    ShowRuneStone(*runeIcon1, owned->runestone0());
    ShowRuneStone(*runeIcon2, owned->runestone1());
    ShowRuneStone(*runeIcon3, owned->runestone2());
}

void PanelAdventureVictory::OnSureClick() {
    // The guide takes its step before the panel closes and the state changes, and only while a
    // guide is running.
    if (ModelGuide::inst().IsInGuide()) ModelGuide::inst().Next(GuideStep::EndOfRun, false, false);
    Log::Info("回到主界面···········");
    OnClose();
    GameStateManager::inst().EnterState(GameState::Main);
}

void PanelAdventureVictory::OnShareClick() { Log::Info("分享主界面···········"); }

void PanelAdventureVictory::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(textScore, killCount, cardCount, heroName, list, CardList, heroIcon, runeIcon1, runeIcon2, runeIcon3,
                btnSure, btnShare);
    BIND_ACTIONS(OnSureClick, OnShareClick);
}
