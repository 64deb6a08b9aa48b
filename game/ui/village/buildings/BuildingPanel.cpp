#include "game/ui/village/buildings/BuildingPanel.h"

#include "game/core/AnimationPlayer.h"
#include "game/models/ModelPlayer.h"
#include "game/tables/HeroConfig.h"
#include "game/ui/village/buildings/BuildingTexts.h"
#include "platform/template/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

int BuildingIdOf(const Params& param) {
    const std::string* text = param.Find<std::string>(0);
    return text ? std::atoi(text->c_str()) : param.Get<int>(0);
}

}  // namespace

void BuildingPanel::OnOpen(const Params& param) {
    ModelPlayer::inst().RemoveBuildingListener(_id, this);
    _id = BuildingIdOf(param);
    ModelPlayer::inst().AddBuildingListener(_id, this, &BuildingPanel::OnBuildingReported);
    UIPanel::OnOpen(param);
}

void BuildingPanel::ShowLevel(const BuildingConfigItem& row, int level) {
    textTitle->SetText(row.name);
    textGoldHour->SetText(BuildingTexts::GoldPerHour(row, level));
    textDesc1->SetText(BuildingTexts::MainEffect(row, level));
}

void BuildingPanel::ShowPortrait(Image& portrait, Label& name, int heroId) {
    const auto hero = HeroConfig::GetItem(heroId);
    portrait.SetSprite(hero ? hero->smallpicture : "");
    name.SetText(hero ? hero->name : "");
}

void BuildingPanel::ShowBuilding(AnimationPlayer& holder, const BuildingConfigItem& row) {
    holder.Play(row.anim);
    if (holder.anim) holder.anim->node().SetAnchor({0.5f, 0.5f});
    holder.SetNativeSize();
}

void BuildingPanel::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(textTitle, textGoldHour, textCapacity, textDesc1, textDesc2);
}
