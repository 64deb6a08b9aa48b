// The collection's locked cards with the player's progress towards each, of all heroes or of one.
#pragma once

#include "framework/ui/UISelectorList.h"
#include "game/tables/CardlockConfig.h"
#include "game/ui/heroes/NameList.h"

class Label;
class Pager;
class Toggle;

class UIViewCollectionLockedCard : public Component {
public:
    void Open();
    // Filters by that hero; an unknown one changes nothing.
    void SetHeroIndex(int heroId);
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void OnToggerSearch(bool on) { searchList->SetActive(on); }
    void OnSelectHero(int index);
    void Filter(int heroIndex);
    std::vector<CardlockConfig::Row> GetCardList() const;
    void RefreshCard();

    Handle<UIList> cardList;
    Handle<UISelectorList> searchList;
    Handle<Toggle> toggleSearch;
    Handle<Label> textFilter;
    Handle<Pager> pager;

    int _curSelectHeroIndex = kAllHeroes;
    std::vector<CardlockConfig::Row> _curList;
};
