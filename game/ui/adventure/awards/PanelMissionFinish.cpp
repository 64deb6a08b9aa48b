#include "game/ui/adventure/awards/PanelMissionFinish.h"

#include "framework/ui/PanelManager.h"
#include "game/ui/adventure/awards/MissionNotice.h"
#include "platform/template/Schema.h"

namespace {

// A mission can be finished by a blow in battle as well as by an event on the map.
constexpr std::string_view kBattleScreen = "PanelBattle";

}  // namespace

void PanelMissionFinish::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    const bool isInBattle = PanelManager::inst().IsOpen(kBattleScreen);
    onMap->SetActive(!isInBattle);
    inBattle->SetActive(isInBattle);
    Handle(isInBattle ? inBattle : onMap)->Show(param.Get<mission::Mission>(0), param.Get<int>(1));
}

void PanelMissionFinish::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(onMap, inBattle);
}
