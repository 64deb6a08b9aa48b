/*
 * Fills a list with one entry for each monster id it is given, showing the monster's animation,
 * name and level from the monster table.
 */
#include "game/ui/adventure/entry/PanelUnlockMonster.h"

#include "game/core/AnimationPlayer.h"
#include "game/tables/MonsterConfig.h"
#include "game/ui/common/Labels.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

namespace {

// Returns a reference, so the item template must hold a node of this name with a Label on it.
Label& LabelIn(const Node& item, std::string_view name) { return *Handle(Handle(item.FindDeep(name))->Get<Label>()); }

}  // namespace

void PanelUnlockMonster::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    const auto& monsterIds = param.Get<std::vector<int>>(0);
    list->Refresh(std::ssize(monsterIds), [&](int index, Node& item) {
        const auto monster = MonsterConfig::GetItem(monsterIds[index]);
        // An unknown id hides its entry but keeps its place, so the later ids still match their
        // entries.
        if (!monster) return item.SetActive(false);
        Handle(item.GetInChildren<AnimationPlayer>())->Play(monster->anim);
        LabelIn(item, "TextName").SetText(monster->name);
        LabelIn(item, "TextLevel").SetText(LevelText(monster->LEVEL));
    });
}

void PanelUnlockMonster::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(list);
}
