/*
 * Switches between three views by tab index: the chosen one is activated, the others are hidden,
 * and the chosen one is then opened to draw itself afresh.
 */
#include "game/ui/heroes/collection/PanelCollection.h"

#include "game/ui/heroes/collection/UIViewCollectionCard.h"
#include "game/ui/heroes/collection/UIViewCollectionLockedCard.h"
#include "game/ui/heroes/collection/UIViewCollectionMonster.h"
#include "platform/template/Schema.h"

void PanelCollection::OnCreate() {
    UIPanel::OnCreate();
    tagList->SetSelectAction([this](int tab) { OnTagClick(tab); });
}

void PanelCollection::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    // Two parameters are [tab, hero id]; any other count selects the monsters and leaves the
    // locked cards' filter as it was.
    const bool namesHero = param.size() == 2;
    if (namesHero) viewLockedCard->SetHeroIndex(param.Get<int>(1));
    tagList->SelectIndex(namesHero ? param.Get<int>(0) : kMonsters);
}

void PanelCollection::OnTagClick(int tab) {
    viewMonster->SetActive(tab == kMonsters);
    viewCard->SetActive(tab == kCards);
    viewLockedCard->SetActive(tab == kLockedCards);
    // An index outside the three tabs hides every view and opens none.
    if (tab == kMonsters) viewMonster->Open();
    if (tab == kCards) viewCard->Open();
    if (tab == kLockedCards) viewLockedCard->Open();
}

void PanelCollection::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(tagList, viewMonster, viewCard, viewLockedCard);
}
