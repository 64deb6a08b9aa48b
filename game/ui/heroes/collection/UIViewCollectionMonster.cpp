/*
 * Lists monsters page by page and shows the clicked one in detail. OnToggle builds the list and
 * resets the pager, RefreshMonster draws the page, and OnMonsterClick fills the detail pane. Both
 * of the latter add the pager's first row to an item's index, so the list and the pager must
 * change together. A monster not yet found still shows its name, marks and skill, but its story,
 * numbers and deck are withheld.
 */
#include "game/ui/heroes/collection/UIViewCollectionMonster.h"

#include "framework/resources/ResourceManager.h"
#include "game/core/AnimationPlayer.h"
#include "game/models/ModelCollection.h"
#include "game/ui/battle/widgets/ViewBattleToken.h"
#include "game/ui/common/icons/SkillItem.h"
#include "game/ui/common/layout/CustomHorizontalLayoutGroup.h"
#include "game/ui/common/layout/Pager.h"
#include "game/ui/heroes/StartingDeck.h"
#include "game/ui/heroes/collection/UIViewCollectionMonsterItem.h"
#include "platform/base/Format.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

namespace {

// Whole per cent, rounded down: 7 found of 30 gives 23. An empty table gives 0 instead of a
// division by zero.
int DiscoveredPercent() {
    if (MonsterConfig::Count() == 0) return 0;
    const auto found = static_cast<float>(ModelCollection::inst().GetDiscoveredMonsterCount());
    return static_cast<int>(found / static_cast<float>(MonsterConfig::Count()) * 100);
}

}  // namespace

void UIViewCollectionMonster::OnCreate() {
    // Taken from the card list's own node, and so not among the fields bound in Describe.
    layoutGroup = cardList->node().Get<CustomHorizontalLayoutGroup>();
    pager->onTurn.Subscribe(this, [this] { RefreshMonster(); });
    monsterList->SetSelectAction([this](int index) { OnMonsterClick(index); });
    toggle->onValueChanged.Subscribe(this, &UIViewCollectionMonster::OnToggle);
}

void UIViewCollectionMonster::Open() {
    // Runs the toggle's handler directly, so that the list is built from the toggle's present
    // state even if the player never touches it.
    OnToggle(toggle->isOn());
    textDiscover->SetText(Format("{0}%", DiscoveredPercent()));
}

void UIViewCollectionMonster::OnToggle(bool bossesOnly) {
    // With the toggle off the first test holds for each row and all monsters pass; with it on,
    // only rows whose isBoss is 1 do.
    _monsterList = MonsterConfig::Where([=](const auto& monster) { return !bossesOnly || monster.isBoss == 1; });
    pager->SetItemCount(static_cast<int>(_monsterList.size()), MONSTER_PAGE_COUNT);
    pager->SetPage(0);
    RefreshMonster();
}

void UIViewCollectionMonster::RefreshMonster() {
    for (const auto monster : MonsterConfig::list()) ResourceManager::inst().FreeUnusedBeside(monster->anim);
    // Stays -1 unless the chosen monster is on this page. The choice is kept by id because a
    // monster's position changes with the page and the toggle.
    int chosen = -1;
    monsterList->Foreach<UIViewCollectionMonsterItem>(pager->shownCount(), [&](int index, auto& item) {
        const MonsterConfigItem& monster = *_monsterList[pager->first() + index];
        item.Init(monster, ModelCollection::inst().IsMonsterUnlock(monster.id));
        if (monster.id == _curSelectMonster) chosen = index;
    });
    monsterList->MarkIndex(chosen);
}

void UIViewCollectionMonster::OnMonsterClick(int index) {
    // With the pager's first row at 12, a click on the third item, index 2, takes row 14. An index
    // past the end throws here.
    const MonsterConfigItem& monster = *_monsterList.at(pager->first() + index);
    const bool found = ModelCollection::inst().IsMonsterUnlock(monster.id);
    const auto ifFound = [found](int value) { return found ? std::to_string(value) : "?"; };
    _curSelectMonster = monster.id;

    detail->SetActive(true);
    detailHint->SetActive(false);
    unknownHint->SetActive(!found);
    anim->Play(monster.anim);
    anim->SetColor(found ? Color::white : Color::black);
    textName->SetText(monster.name);
    textStory->SetText(found ? monster.desc : "");
    textHp->SetText(ifFound(monster.baseHP));
    textMp->SetText(ifFound(monster.mana));
    textDeal->SetText(ifFound(monster.cardDraw));
    ShowTraits(monster);
    // Without the second branch, the cards of a monster viewed earlier would stay beside an
    // unknown one.
    if (found)
        ShowDeck(monster.startcard);
    else
        cardList->HideAll();
}

void UIViewCollectionMonster::ShowTraits(const MonsterConfigItem& monster) {
    tokenList->Show<ViewBattleToken>(monster.mark,
                                     [](ViewBattleToken& token, int tokenId) { token.Init(tokenId, /*count=*/0); });
    // A skill id of 0 means the monster has no skill: nothing to look up, and the icon is hidden.
    skillItem->SetActive(monster.skillid > 0);
    if (monster.skillid > 0) skillItem->Init(monster.skillid);
}

void UIViewCollectionMonster::ShowDeck(int deckId) {
    ShowStartingDeck(*cardList, deckId);
    // Runs after the cards have been set, as their number differs from deck to deck.
    layoutGroup->SetLayoutHorizontal(/*smooth=*/false);
}

void UIViewCollectionMonster::Describe(Schema& schema) const {
    BIND_FIELDS(monsterList, pager, toggle, textDiscover, detail, detailHint, unknownHint, anim, skillItem, tokenList,
                cardList, textName, textStory, textHp, textMp, textDeal);
}
