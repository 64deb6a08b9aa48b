/*
 * Shows a level as passed, open or locked, setting each node on every Init so that an item reused
 * for another page keeps nothing of its former level. A locked level looks up neither table, so
 * its monster stays unnamed, and its selector is disabled so that it cannot be picked.
 */
#include "game/ui/adventure/dungeon/UIDungeonLevelItem.h"

#include "game/core/AnimationPlayer.h"
#include "game/tables/DungeonConfig.h"
#include "game/tables/MonsterConfig.h"
#include "game/tables/Text.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

void UIDungeonLevelItem::OnCreate() { selectorItem = node().Get<UISelectorItem>(); }

void UIDungeonLevelItem::Init(int level, int monsterId, bool isPass, bool canChallenge) {
    const auto monster = canChallenge ? MonsterConfig::GetItem(monsterId) : nullptr;
    const auto row = canChallenge ? DungeonConfig::GetItem(level) : nullptr;
    anim->SetActive(canChallenge);
    anim->Play(monster ? monster->anim : "");
    textMonster->SetText(monster ? monster->name : "");
    pass->SetActive(isPass);
    // An open level missing from the table counts as not repeated.
    repeated->SetActive(row && row->repeat == 1);
    textLevel->SetActive(canChallenge);
    textLevel->SetText(Text::Get(Text::DungeonLevel, level));
    lockObj->SetActive(!canChallenge);
    selectorItem->SetEnabled(canChallenge);
}

void UIDungeonLevelItem::Describe(Schema& schema) const {
    BIND_FIELDS(anim, pass, repeated, lockObj, textLevel, textMonster);
}
