/*
 * Pages through the lock rows, of all heroes or of the one picked. Filter is the one place where
 * the hero index, the row list and the pager's item count change, so that they agree. It leaves
 * the drawing to RefreshCard, which runs on Open, on a page turn and on an unlock update.
 */
#include "game/ui/heroes/collection/UIViewCollectionLockedCard.h"

#include "game/models/ModelCollection.h"
#include "game/tables/CardUtil.h"
#include "game/tables/HeroConfig.h"
#include "game/ui/common/layout/Pager.h"
#include "game/ui/heroes/collection/UIViewCollectionCard.h"
#include "game/ui/heroes/collection/UIViewCollectionLockedCardItem.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

void UIViewCollectionLockedCard::OnCreate() {
    pager->onTurn.Subscribe(this, [this] { RefreshCard(); });
    toggleSearch->onValueChanged.Subscribe(this, &UIViewCollectionLockedCard::OnToggerSearch);
    searchList->SetSelectAction([this](int index) { OnSelectHero(index); });
    ShowHeroNames(*searchList);
    // Only while shown: a card earned meanwhile must not lay this page over another tab.
    ModelCollection::inst().onUnlockCardUpdate.Subscribe(this, [this] {
        if (node().activeSelf()) RefreshCard();
    });
    Filter(kAllHeroes);
}

void UIViewCollectionLockedCard::Open() {
    // The page shown before may lie beyond the end of a list that has since become shorter.
    pager->SetPage(0);
    RefreshCard();
}

void UIViewCollectionLockedCard::SetHeroIndex(int heroId) {
    // Filter takes a position in HeroConfig, not an id: a hero with id 7 in the third row gives
    // index 2.
    for (int index = 0; index < HeroConfig::Count(); ++index)
        if (HeroConfig::list()[index]->id == heroId) return Filter(index);
}

void UIViewCollectionLockedCard::OnSelectHero(int index) {
    // Picking the chosen hero again lifts the filter: with 2 chosen, a click on 2 gives kAllHeroes
    // and a click on 4 gives 4.
    Filter(index == _curSelectHeroIndex ? kAllHeroes : index);
    searchList->MarkIndex(_curSelectHeroIndex);
    Open();
}

void UIViewCollectionLockedCard::Filter(int heroIndex) {
    // Stored first, as GetCardList reads it.
    _curSelectHeroIndex = heroIndex;
    _curList = GetCardList();
    pager->SetItemCount(static_cast<int>(_curList.size()), UIViewCollectionCard::CARD_PAGE_COUNT);
    textFilter->SetText(HeroFilterName(heroIndex));
}

std::vector<CardlockConfig::Row> UIViewCollectionLockedCard::GetCardList() const {
    return CardlockConfig::Where([this](const CardlockConfigItem& lock) {
        // The short circuit keeps kAllHeroes from being used as a position in HeroConfig.
        return _curSelectHeroIndex == kAllHeroes ||
               CardUtil::CheckCardProfession(lock.cardId, HeroConfig::list()[_curSelectHeroIndex]->id);
    });
}

void UIViewCollectionLockedCard::RefreshCard() {
    cardList->Foreach<UIViewCollectionLockedCardItem>(
        pager->shownCount(), [this](int index, auto& item) { item.Init(_curList[pager->first() + index]); });
}

void UIViewCollectionLockedCard::Describe(Schema& schema) const {
    BIND_FIELDS(cardList, searchList, toggleSearch, textFilter, pager);
}
