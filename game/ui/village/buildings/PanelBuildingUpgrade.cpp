/*
 * Compares a building's current level with the next one and requests the upgrade. OnOpen needs
 * both the player's building, for its level, and its config row, for the texts and price;
 * ShowNextLevel fills the labels from the two. The click sends only the building's id, so the
 * level shown is not part of the request.
 */
#include "game/ui/village/buildings/PanelBuildingUpgrade.h"

#include "game/models/ModelPlayer.h"
#include "game/tables/AtLevel.h"
#include "game/ui/common/Labels.h"
#include "game/ui/village/buildings/BuildingTexts.h"
#include "platform/base/Format.h"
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
    // A building the player does not own has no level to start from, so the panel closes before
    // either pointer is used.
    if (!building || !row) return OnClose();
    ShowNextLevel(*row, building->level());
}

void PanelBuildingUpgrade::ShowNextLevel(const BuildingConfigItem& row, int level) {
    using namespace BuildingTexts;
    // At level 3 this joins the building's name with the texts for levels 3 and 4, separated by
    // =>.
    textLevels->SetText(Format("{0}  {1}=>{2}", row.name, LevelText(level), LevelText(level + 1)));
    textGold->SetText(GoldChange(row, level));
    textDesc1->SetText(MainEffectChange(row, level));
    textDesc2->SetText(LatestExtra(row, level));
    // Hides the label when there is no extra effect to tell of, so that no blank line stays
    // behind.
    textDesc2->SetActive(!textDesc2->text().empty());
    // The cost is looked up under the current level, not the next, and may be absent.
    if (const auto cost = AtLevel(row.buffCost, level)) ShowPrice(*textCost, *cost, ModelPlayer::inst().info->gold());
}

void PanelBuildingUpgrade::OnBtnUpgradeClick() {
    ModelPlayer::inst().C2SUpgradeBuilding(_id);
    OnClose();
}

void PanelBuildingUpgrade::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(textLevels, textGold, textDesc1, textDesc2, textCost, btnUpgrade);
}
