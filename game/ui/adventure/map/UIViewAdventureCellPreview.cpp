#include "game/ui/adventure/map/UIViewAdventureCellPreview.h"

#include "game/core/AnimationPlayer.h"
#include "game/tables/ACardConfig.h"
#include "game/tables/MonsterConfig.h"
#include "platform/base/Format.h"
#include "platform/template/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void UIViewAdventureCellPreview::Init(const adventure::CellInfo& info) {
    // An event cell has monster id 0: it has no monster to look up.
    const bool isFight = info.monsterid() != 0;
    battleShow->SetActive(isFight);
    eventShow->SetActive(!isFight);
    imgBoss->SetActive(isFight && info.isboss());

    const auto monster = isFight ? MonsterConfig::GetItem(info.monsterid()) : nullptr;
    const auto event = isFight ? nullptr : ACardConfig::GetItem(info.cellid());
    textLevel->SetActive(static_cast<bool>(monster));
    if (monster) {
        textLevel->SetText(Format("Lv.{0}", monster->LEVEL));
        ShowFigure(monster->name, monster->anim);
    } else {
        ShowFigure(event ? event->name : "", event ? event->anim : "");
    }
}

void UIViewAdventureCellPreview::ShowFigure(const std::string& name, const std::string& anim) {
    textName->SetText(name);
    // Every update of the run binds the cells again, which must not make their figures jump.
    if (std::exchange(_anim, anim) != anim) animPlayer->Play(anim);
}

void UIViewAdventureCellPreview::Describe(Schema& schema) const {
    BIND_FIELDS(battleShow, eventShow, animPlayer, textName, textLevel, imgBoss);
}
