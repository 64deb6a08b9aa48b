/*
 * Links the buttons of a village page to their screens and lifts one button at a time during its
 * part of the tutorial. Most buttons open a panel directly, but the ranking has to be fetched
 * first, so its click sends a request and the panel opens when the model announces the data.
 * Unlike a button, the mask is never moved here, only shown or hidden.
 */
#include "game/ui/village/pages/PanelVillage2.h"

#include "game/models/ModelGuide.h"
#include "game/models/ModelRank.h"
#include "game/tables/GuideSteps.h"
#include "platform/base/Log.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"

namespace {

// The last place among the seven children that the mask shares with the page's places.
constexpr int kTop = 6;

}  // namespace

void PanelVillage2::OnCreate() {
    UIPanel::OnCreate();
    const auto link = [this](Button& button, const char* screen) {
        button.onClick.Subscribe(this, [screen] { PanelManager::inst().OpenPanel(screen); });
    };
    link(*btnArena, "PanelArenaSignUp");
    link(*btnHeroGround, "PanelHeroGround");
    link(*btnDungeon, "PanelDungeon");
    link(*btnLadder, "PanelLadder");
    link(*btnShop, "PanelShop");
    btnRank->onClick.Subscribe(this, [] { ModelRank::inst().C2SRequestRank(); });
}

void PanelVillage2::AddListeners() {
    // The ranking travels to the panel as its parameter. Any rank update opens the panel while
    // this subscription lasts, whether or not btnRank asked for it.
    ModelRank::inst().onRankUpdate.Subscribe(
        this, [](const rank::S2CRequestRank& ranks) { PanelManager::inst().OpenPanel("PanelRank", {ranks}); });
}

void PanelVillage2::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    showGuide();
}

void PanelVillage2::showGuide() {
    if (!ModelGuide::inst().IsInGuide()) return guideMask->SetActive(false);
    const int step = ModelGuide::inst().curGuideId();
    Log::Info("guide----------------::::{0}", step);
    // This relies on the numeric order of the steps: a step between HeroGround and Dungeon shows
    // the mask even if the switch has no case for it.
    guideMask->SetActive(step >= GuideStep::HeroGround && step <= GuideStep::Dungeon);
    switch (step) {
        case GuideStep::HeroGround: btnHeroGround->node().SetSiblingIndex(kTop); break;
        case GuideStep::Ladder:
            // Each step first puts the previous step's button back in its place and then lifts its
            // own. Without the first move, two buttons would stay above the mask.
            btnHeroGround->node().SetSiblingIndex(1);
            btnLadder->node().SetSiblingIndex(kTop);
            break;
        case GuideStep::Rank:
            btnLadder->node().SetSiblingIndex(2);
            btnRank->node().SetSiblingIndex(kTop);
            break;
        case GuideStep::Dungeon:
            btnRank->node().SetSiblingIndex(4);
            btnDungeon->node().SetSiblingIndex(kTop);
            break;
        // Other guided steps put the dungeon at place 5, one below kTop, which ends the lift of
        // the Dungeon step.
        default: btnDungeon->node().SetSiblingIndex(5);
    }
}

void PanelVillage2::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(btnArena, btnHeroGround, btnRank, btnDungeon, btnLadder, btnShop, guideMask);
}
