#include "game/ui/village/buildings/PanelBuildingUpgrade.h"

#include "game/models/ModelPlayer.h"
#include "game/tables/Text.h"
#include "game/ui/common/Labels.h"
#include "game/ui/village/buildings/BuildingTexts.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

void PanelBuildingUpgrade::AddListeners() {
    btnUpgrade->onClick.Subscribe(this, &PanelBuildingUpgrade::OnBtnUpgradeClick);
}

void PanelBuildingUpgrade::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    _id = param.Get<int>(0);
    const auto building = ModelPlayer::inst().GetBuildingInfo(_id);
    const auto row = BuildingConfig::Find(_id);
    if (!building || !row) return OnClose();
    ShowNextLevel(*row, building->level());
}

void PanelBuildingUpgrade::ShowNextLevel(const BuildingConfigItem& row, int level) {
    using namespace BuildingTexts;
    textLevels->SetText(Format("{0}  {1} → {2}", row.name, LevelText(level), LevelText(level + 1)));
    if (level < std::ssize(row.goldGain))
        textGold->SetText(
            Text::Get(Text::BuildingGoldUpgrade, AtLevel(row.goldGain, level), AtLevel(row.goldGain, level + 1)));
    textDesc1->SetText(MainEffectChange(row, level));
    textDesc2->SetText(LatestExtra(row, level));
    textDesc2->SetActive(!textDesc2->text().empty());
    if (level >= 1 && level <= std::ssize(row.buffCost))
        ShowPrice(*textCost, row.buffCost[level - 1], ModelPlayer::inst().info->gold());
}

void PanelBuildingUpgrade::OnBtnUpgradeClick() {
    ModelPlayer::inst().C2SUpgradeBuilding(_id);
    OnClose();
}

void PanelBuildingUpgrade::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(textLevels, textGold, textDesc1, textDesc2, textCost, btnUpgrade);
}
