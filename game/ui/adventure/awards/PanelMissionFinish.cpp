#include "game/ui/adventure/awards/PanelMissionFinish.h"

#include "game/core/AnimationPlayer.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/MissionConfig.h"
#include "game/tables/Text.h"
#include "platform/template/Schema.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Label.h"

namespace {

constexpr float kSecondsOnShow = 5;

}  // namespace

void PanelMissionFinish::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    _notices.push({param.Get<mission::Mission>(0), param.Get<int>(1)});
    if (_notices.size() == 1) Show(_notices.front());
}

void PanelMissionFinish::OnNext() {
    _timeout.Stop();
    if (_notices.size() <= 1) return OnClose();
    _notices.pop();
    Show(_notices.front());
}

void PanelMissionFinish::Show(const Notice& notice) {
    _timeout = Routines::After(*this, kSecondsOnShow, [this] { OnNext(); });
    banner->Play("Appear");
    const auto& [mission, heroId] = notice;
    const auto hero = HeroConfig::GetItem(heroId);
    const auto row = MissionConfig::GetItem(mission.id());
    anim->Play(hero ? hero->anim : "");
    textHeroName->SetText(hero ? Text::Get(Text::MissionFinished, hero->name) : "");
    textMissionName->SetText(row ? row->name : "");
    textDesc->SetText(row ? Format(row->desc, mission.targetvalue()) : "");
    textGold->SetText(mission.gold());
}

void PanelMissionFinish::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(banner, anim, textHeroName, textMissionName, textDesc, textGold);
    BIND_ACTIONS(OnNext);
}
