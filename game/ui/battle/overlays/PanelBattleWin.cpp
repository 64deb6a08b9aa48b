/*
 * Fills the screen from two sources: the battle result gives the score, while gold and hero
 * progress come from the adventure model. The announcement starts once the fields are set, and the
 * tutorial is told last. FadeAway is not called here, so opening the screen does not also start
 * its closing.
 */
#include "game/ui/battle/overlays/PanelBattleWin.h"

#include "game/models/ModelAdventure.h"
#include "game/models/ModelGuide.h"
#include "game/tables/GuideSteps.h"
#include "game/tables/HerogrowConfig.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "protocol/battle.pb.h"

void PanelBattleWin::OnOpen(const Params& param) {
    BattleOverlay::OnOpen(param);
    Log::Info("战斗胜利：：：{0}", result().ShortDebugString());
    coin->SetText(ModelAdventure::inst().addCoint);
    ShowHero();
    ShowScore(*textScore);
    Announce();
    ReportToTutorial();
}

void PanelBattleWin::ShowHero() {
    const auto& run = ModelAdventure::inst().adventureInfo;
    const auto& hero = run->heroinfo();
    Lv->SetActive(static_cast<bool>(run));
    Lv->SetText(Format("Lv.{0}", hero.level()));
    bar->SetActive(run && HerogrowConfig::GetItem(hero.heroid()));
    bar->SetValue(Share(hero.exp(), hero.expmax()));
    exp->SetText(Format("{0}/{1}", hero.exp(), hero.expmax()));
}

void PanelBattleWin::ReportToTutorial() {
    ModelGuide& guide = ModelGuide::inst();
    // Outside the tutorial, or at the Homecoming step, a win moves nothing on; at another step it
    // advances the guide from where it stands.
    if (!guide.IsInGuide() || guide.curGuideId() == GuideStep::Homecoming) return;
    Log::Info("战斗完成，当前引导：：：{0}", guide.curGuideId());
    guide.Next(guide.curGuideId(), true, true);
}

void PanelBattleWin::Describe(Schema& schema) const {
    BattleOverlay::Describe(schema);
    BIND_FIELDS(back, textScore, Lv, exp, coin, bar);
}
