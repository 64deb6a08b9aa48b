// The choices that the server asks of a side: which hand card a played card or a skill is given, and which card to
// pick from those offered.
#include "framework/ui/PanelManager.h"
#include "game/models/KeyedList.h"
#include "game/rules/ChooseCardRule.h"
#include "game/ui/battle/cards/ViewHandCard.h"
#include "game/ui/battle/overlays/PanelBattleSelectCards.h"
#include "game/ui/battle/screen/PanelBattle.h"
#include "game/ui/battle/side/ViewBattlePlayerInfo.h"
#include "game/ui/battle/widgets/ViewSkill.h"

// Choices and picks

void ViewBattlePlayerInfo::ChooseCard(int chooseCardGuid) {
    if (chooseCardGuid == 0) return EndChoice();
    // The asking card must already lie in the central row, since its view is looked for there. If
    // it is not found, no choice begins and nothing is locked.
    const ViewHandCard* asker = GetViewBattleCard(chooseCardGuid);
    if (!asker) return Log::Error("can't find card guid {0}", chooseCardGuid);
    BeginChoice(ChooseCardRule::ForCard(asker->card().cardid()));
}

void ViewBattlePlayerInfo::ChooseSkillCard(int skillId) {
    skillId == 0 ? EndChoice() : BeginChoice(ChooseCardRule::ForSkill(skillId));
}

void ViewBattlePlayerInfo::BeginChoice(const std::optional<ChooseCardRule>& rule) {
    using Mark = ChooseCardRule::Mark;
    for (const auto& view : _handCardList) {
        // Without a rule every hand card counts as untouched and gets no mark, yet the choice
        // still becomes pending below and holds until EndChoice.
        const Mark mark = rule ? rule->MarkOf(rules(), view->card()) : Mark::Untouched;
        if (mark != Mark::Untouched) view->SetChoose(mark == Mark::Choosable);
    }
    SetChoicePending(true);
}

void ViewBattlePlayerInfo::EndChoice() {
    for (const auto& view : _handCardList) view->ResetChoose();
    SetChoicePending(false);
}

void ViewBattlePlayerInfo::SetChoicePending(bool pending) {
    // Set before the refresh, so that anything asking isChoosing() while the cards are redrawn
    // gets the new state.
    _isChoosing = pending;
    RefreshHandCards();
    parent->SetTrunBtnLock(pending);
    if (viewSkill) viewSkill->SetLock(pending);
    if (choiceHint) choiceHint->SetActive(pending);
}

void ViewBattlePlayerInfo::OnSelectCards(const Ids& ids) {
    *EditPlayer().mutable_selectcards() = ids;
    // The snapshot takes the ids in either case, so an empty list both clears the last offer and
    // closes its panel.
    if (ids.empty())
        PanelManager::inst().ClosePanel<PanelBattleSelectCards>();
    else
        PanelManager::inst().OpenPanel<PanelBattleSelectCards>({KeyedList::ToVector(ids)});
}
