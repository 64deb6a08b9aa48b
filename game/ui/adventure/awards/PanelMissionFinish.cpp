#include "game/ui/adventure/awards/PanelMissionFinish.h"

#include <algorithm>
#include <array>

#include "framework/ui/PanelManager.h"
#include "game/ui/adventure/awards/MissionNotice.h"
#include "platform/template/Schema.h"

namespace {

// A mission can be finished by a blow in battle as well as by an event on the map.
constexpr std::string_view kBattleScreen = "PanelBattle";
// Most missions are finished by the blow that ends a fight or by the step that ends a run, so the result is often on
// its way when the notice opens.
constexpr std::array<std::string_view, 4> kResults{"PanelBattleWin", "PanelBattleLose", "PanelBattleResult",
                                                   "PanelAdventureVictory"};

bool IsAResultOpen() {
    return std::ranges::any_of(kResults, [](std::string_view type) { return PanelManager::inst().IsOpen(type); });
}

}  // namespace

void PanelMissionFinish::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    _mission = param.Get<mission::Mission>(0);
    _heroId = param.Get<int>(1);
    ShowLook();
}

void PanelMissionFinish::AddListeners() {
    // A result that opens after the notice would otherwise lie under it, its title clipped and its buttons covered.
    PanelManager::inst().onPanelOpen.Subscribe(this, &PanelMissionFinish::OnPanelOpen);
}

void PanelMissionFinish::OnPanelOpen(const std::string& type) {
    if (std::ranges::find(kResults, type) != kResults.end() && !overResult->node().activeSelf()) ShowLook();
}

void PanelMissionFinish::ShowLook() {
    const bool isOverResult = IsAResultOpen();
    const bool isInBattle = !isOverResult && PanelManager::inst().IsOpen(kBattleScreen);
    onMap->SetActive(!isOverResult && !isInBattle);
    inBattle->SetActive(isInBattle);
    overResult->SetActive(isOverResult);
    Handle(isOverResult ? overResult : isInBattle ? inBattle : onMap)->Show(_mission, _heroId);
}

void PanelMissionFinish::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(onMap, inBattle, overResult);
}
