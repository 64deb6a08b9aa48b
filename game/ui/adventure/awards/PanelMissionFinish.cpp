#include "game/ui/adventure/awards/PanelMissionFinish.h"

#include "game/core/AnimationPlayer.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/MissionConfig.h"
#include "game/tables/Text.h"
#include "platform/template/Schema.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Label.h"

namespace {

// Shorter while others wait, as the end of the battle that completed them takes the banner along.
constexpr float kSecondsAlone = 5, kSecondsBeforeOthers = 2;

}  // namespace

void PanelMissionFinish::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    _notices.push({param.Get<mission::Mission>(0), param.Get<int>(1)});
    if (_notices.size() == 1) Show(_notices.front());
    RestartTimeout();
}

void PanelMissionFinish::OnNext() {
    if (_notices.size() <= 1) return OnClose();
    _notices.pop();
    Show(_notices.front());
    RestartTimeout();
}

void PanelMissionFinish::RestartTimeout() {
    _timeout.Stop();
    _timeout = Routines::After(*this, _notices.size() > 1 ? kSecondsBeforeOthers : kSecondsAlone, [this] { OnNext(); });
}

void PanelMissionFinish::Show(const Notice& notice) {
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
