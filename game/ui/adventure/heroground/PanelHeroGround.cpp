/*
 * Shows the kept heroes page by page, with the cards and equipment of the selected one. Refresh
 * sets up the pager and then draws the counts and the list; turning a page redraws the list alone.
 * The callback given on opening decides whether the items offer to retire a hero or to pick one.
 */
#include "game/ui/adventure/heroground/PanelHeroGround.h"

#include "game/core/VelmoraSDK.h"
#include "game/models/ModelHeroGround.h"
#include "game/tables/Text.h"
#include "game/ui/adventure/heroground/UIHeroGroundItem.h"
#include "game/ui/common/cards/CardItem.h"
#include "game/ui/common/layout/Pager.h"
#include "platform/base/Format.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

void PanelHeroGround::Expand() {
    ModelHeroGround::inst().C2SExpandHeroGround();
    VelmoraSDK::inst().Report("act_herosquare_expand");
}

void PanelHeroGround::OnCreate() {
    UIPanel::OnCreate();
    btnExpand->onClick.Subscribe(this, [] { Expand(); });
    pager->onTurn.Subscribe(this, &PanelHeroGround::RefreshList);
    uiList->SetSelectAction([this](int index) { OnSelect(index); });
}

void PanelHeroGround::AddListeners() {
    ModelHeroGround::inst().onHeroGroundUpdate.Subscribe(this, &PanelHeroGround::Refresh);
}

void PanelHeroGround::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    // Opened without params, the panel leaves the callback alone, and an empty one means retiring.
    if (!param.empty()) _callback = param.Get<Choice>(0);
    Refresh();
}

// Runs on opening and on each update of the hero ground, and goes back to the first page both
// times.
void PanelHeroGround::Refresh() {
    // The place after the last slot is the locked one.
    pager->SetItemCount(int64_t{ModelHeroGround::inst().GetGroundCount()} + 1, pageCount);
    pager->SetPage(0);
    RefreshCount();
    RefreshList();
}

void PanelHeroGround::RefreshCount() {
    const ModelHeroGround& ground = ModelHeroGround::inst();
    textCount->SetText(Text::Get(Text::HeroGroundCount, ground.info->infos_size(), ground.GetGroundCount()));
    textCost->SetText(Format("{0})", ground.GetExpandCost()));
}

void PanelHeroGround::RefreshList() {
    const ModelHeroGround& ground = ModelHeroGround::inst();
    // The locked place is on the last page and is no list item, hence the one taken off below.
    // With 6 slots there are 7 places on 2 pages: the second shows slots 4 and 5 and the lock.
    // With 8 slots the third page shows the lock alone.
    const bool isLastPage = pager->page() + 1 == pager->pageCount();
    lockSp->SetActive(isLastPage);
    btnExpand->SetActive(isLastPage);

    // The wrapper lets the panel close after a pick. It must stay null when there is no callback,
    // as the items tell picking from retiring by that.
    const Choice confirm = _callback ? Choice([this](int slot) { OnConfirmHero(slot); }) : nullptr;
    uiList->Foreach<UIHeroGroundItem>(pager->shownCount() - (isLastPage ? 1 : 0),
                                      [&](int index, UIHeroGroundItem& item) {
                                          const int slot = pager->first() + index;
                                          const auto hero = ground.GetHero(slot);
                                          item.Init(hero, slot, confirm);
                                          // A vacant slot is drawn but cannot be selected.
                                          item.node().Get<UISelectorItem>()->SetEnabled(bool(hero));
                                      });
    uiList->SelectIndex(0);
    empty->SetActive(ground.info->infos().empty());
    cards->SetActive(!ground.info->infos().empty());
}

void PanelHeroGround::OnSelect(int index) {
    // The index counts within the page, so the page's first slot is added: index 1 on the second
    // page is slot 5.
    const auto hero = ModelHeroGround::inst().GetHero(pager->first() + index);
    if (!hero) return;
    const auto showCard = [](CardItem& face, const adventure::CardInfo& card) {
        face.Init(card.cardid(), card.count());
    };
    handCardList->Show<CardItem>(hero->handcards(), showCard);
    equipList->Show<CardItem>(hero->equips(), showCard);
}

void PanelHeroGround::OnConfirmHero(int slot) {
    _callback(slot);
    // The callback may already have ended this panel, so it is closed only if still alive.
    if (alive()) OnClose();
}

void PanelHeroGround::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(pager, uiList, handCardList, equipList, btnExpand, textCount, textCost, empty, cards, lockSp);
}
