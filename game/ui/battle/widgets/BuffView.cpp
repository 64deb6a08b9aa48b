/*
 * Filters one side's tokens by the chosen tab and shows them as rows: picking a tab leads through
 * OnTagClick2 to refreshData, which rebuilds tokenlist, and on to InitView, which draws it.
 */
#include "game/ui/battle/widgets/BuffView.h"

#include "game/tables/TokenTexts.h"
#include "game/ui/battle/widgets/BuffItem.h"
#include "platform/template/Schema.h"

namespace {

enum Tab { All, Buffs, Debuffs };

bool Admits(int tab, const TokenConfigItem& token) {
    // The All tab passes both tests and admits every token; one that is neither buff nor debuff
    // shows up only there.
    return tab == Buffs ? IsBuff(token) : tab != Debuffs || IsDebuff(token);
}

}  // namespace

void BuffView::OpenView(Record<battle::BattleInfo> battle, int side) {
    // Battle and side are stored before a tab is selected, because the tab's action reads both in
    // refreshData.
    _battle = std::move(battle);
    _side = side;
    tagList->SetSelectAction([this](int index) { OnTagClick2(index); });
    tagList->SelectIndex(All);
}

void BuffView::OnTagClick2(int index) {
    _tabId = index;
    Log::Info("切换了页签····{0}", index);
    refreshData();
}

void BuffView::refreshData() {
    tokenlist.clear();
    // Tokens without a table row are dropped on every tab.
    for (const auto& token : _battle->players().at(_side).tokens())
        if (const auto row = TokenConfig::GetItem(token.tokenid()); row && Admits(_tabId, *row))
            tokenlist.push_back(token);
    InitView();
}

void BuffView::InitView() {
    viewList->Show<BuffItem>(tokenlist,
                             [](BuffItem& item, const auto& token) { item.Init(token.tokenid(), token.intparam()); });
    emptyNote->SetActive(tokenlist.empty());
}

void BuffView::Describe(Schema& schema) const {
    BIND_FIELDS(viewList, tagList, emptyNote);
    BIND_ACTIONS(OnClose);
}
