#include "game/ui/adventure/dungeon/PanelDungeonExchange.h"

#include "game/models/ModelDungeon.h"
#include "game/ui/adventure/dungeon/UIViewDungeonExchangeDiamondItem.h"
#include "game/ui/adventure/dungeon/UIViewDungeonExchangeExpItem.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

namespace {

enum Tag { ExpTag, DiamondTag };
// The special offer follows them.
constexpr int kCardOffers = 4;

}  // namespace

void PanelDungeonExchange::OnCreate() {
    UIPanel::OnCreate();
    tagList->SetSelectAction([this](int tag) { OnSelectTag(tag); });
}

// The goods are refreshed too: a purchase names its good by its place in the list, and a new day restocks the list
// while the screen may be open, so goods left as they were would sell the player something other than they show.
void PanelDungeonExchange::AddListeners() {
    ModelDungeon::inst().onDataUpdate.Subscribe(this, [this] {
        RefreshCoin();
        OnSelectTag(tagList->selectedIndex());
    });
}

void PanelDungeonExchange::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    RefreshCoin();
    tagList->SelectIndex(ExpTag);
}

void PanelDungeonExchange::RefreshCoin() {
    textExp->SetText(ModelDungeon::inst().data->dungeonexp());
    textDiamond->SetText(ModelDungeon::inst().data->dungeondiamond());
}

void PanelDungeonExchange::OnSelectTag(int tag) {
    expPage->SetActive(tag == ExpTag);
    diamondPage->SetActive(tag == DiamondTag);
    if (tag == ExpTag)
        RefreshExp();
    else
        RefreshDiamond();
}

void PanelDungeonExchange::RefreshExp() {
    const auto& offers = ModelDungeon::inst().data->exprewards();
    expList->Foreach<UIViewDungeonExchangeExpItem>(std::min(offers.size(), kCardOffers),
                                                   [&](int index, auto& item) { item.Init(offers[index], index); });
    expItem->SetActive(offers.size() > kCardOffers);
    if (offers.size() > kCardOffers) expItem->Init(offers[kCardOffers], kCardOffers);
}

void PanelDungeonExchange::RefreshDiamond() {
    const auto& offers = ModelDungeon::inst().data->diamondrewards();
    diamondList->Foreach<UIViewDungeonExchangeDiamondItem>(
        std::min(offers.size(), ExchangeGood::kPerPage),
        [&](int index, auto& item) { item.Init(offers[index], index); });
}

void PanelDungeonExchange::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(textExp, textDiamond, tagList, expList, diamondList, expItem, expPage, diamondPage);
}
