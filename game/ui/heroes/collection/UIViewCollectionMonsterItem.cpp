/*
 * Draws one monster's place in the list. Name, level and boss mark are shown whether or not it is
 * found; only the lock and the figure's colour depend on that.
 */
#include "game/ui/heroes/collection/UIViewCollectionMonsterItem.h"

#include "game/core/AnimationPlayer.h"
#include "game/tables/MonsterConfig.h"
#include "game/ui/common/Labels.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

void UIViewCollectionMonsterItem::Init(const MonsterConfigItem& row, bool found) {
    lockObj->SetActive(!found);
    bossMark->SetActive(row.isBoss == 1);
    anim->Play(row.anim);
    // White is set explicitly too, since a reused item may still be black from another monster.
    anim->SetColor(found ? Color::white : Color::black);
    textName->SetText(row.name);
    textLevel->SetText(LevelText(row.LEVEL));
}

void UIViewCollectionMonsterItem::Describe(Schema& schema) const {
    BIND_FIELDS(anim, textName, textLevel, lockObj, bossMark);
}
