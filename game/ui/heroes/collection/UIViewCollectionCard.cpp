/*
 * Pages through the rows of CardConfig. Turning a page only starts an animation; RefreshCard fills
 * the cards and the page text when that animation's playout fires, so the old page stays until
 * then. The pager tells which rows to show, while _curPage serves the turn's direction and the
 * page text.
 */
#include "game/ui/heroes/collection/UIViewCollectionCard.h"

#include "framework/resources/ResourceManager.h"
#include "game/core/PageAnim.h"
#include "game/models/ModelCollection.h"
#include "game/tables/CardConfig.h"
#include "game/ui/common/layout/Pager.h"
#include "game/ui/heroes/collection/UIViewCollectionCardItem.h"
#include "platform/base/Format.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

void UIViewCollectionCard::OnCreate() {
    pager->onTurn.Subscribe(this, &UIViewCollectionCard::OnTurn);
    frontAni->playout.Subscribe(this, &UIViewCollectionCard::RefreshCard);
    backAni->playout.Subscribe(this, &UIViewCollectionCard::RefreshCard);
}

void UIViewCollectionCard::Open() {
    _curPage = 0;
    pager->SetItemCount(CardConfig::Count(), CARD_PAGE_COUNT);
    pager->SetPage(_curPage);
    showAni(/*front=*/true);
}

void UIViewCollectionCard::OnTurn(int page) {
    // Compared before _curPage is overwritten: going from page 2 to 3 plays the front animation,
    // from 3 to 2 the back one.
    showAni(/*front=*/page > _curPage);
    _curPage = page;
}

void UIViewCollectionCard::showAni(bool front) { (front ? frontAni : backAni)->Play(); }

void UIViewCollectionCard::RefreshCard() {
    cardList->Foreach<UIViewCollectionCardItem>(pager->shownCount(), [this](int index, auto& item) {
        const int cardId = CardConfig::list()[pager->first() + index]->id;
        item.Init(cardId, ModelCollection::inst().IsCardExist(cardId));
    });
    // An empty table has no row 0 to take the picture from.
    if (CardConfig::Count() > 0) ResourceManager::inst().FreeUnusedBeside(CardConfig::list()[0]->picture);
    // _curPage counts from 0, so the first of seven pages reads 1/7.
    textPage->SetText(Format("{0}/{1}", _curPage + 1, pager->pageCount()));
}

void UIViewCollectionCard::Describe(Schema& schema) const { BIND_FIELDS(cardList, pager, textPage, frontAni, backAni); }
