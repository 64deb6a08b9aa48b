/*
 * Shows the ability's icon and cool-down and turns a click into a request. OnClick sorts abilities
 * into those that do nothing on a click, the preview toggle, those used without a target, and
 * those listed in kAims, which need a suitable selected cell. UseOn then marks an answer as
 * awaited, and the next Refresh uses that mark to tell the player when the ability had no effect.
 */
#include "game/ui/adventure/map/AdventureAblityItem.h"

#include "game/core/ModelMessage.h"
#include "game/models/ModelAdventure.h"
#include "game/tables/AbilityConfig.h"
#include "game/tables/AdventureIds.h"
#include "game/ui/adventure/map/MapTexts.h"
#include "game/ui/adventure/map/PanelAdventureMain.h"
#include "game/ui/adventure/map/PanelAdventureMainCellItem.h"
#include "game/ui/common/tips/Tip.h"
#include "platform/template/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

using Cell = adventure::CellInfo;

// Sent in place of a cell guid by abilities that are not aimed.
constexpr int kNoTarget = 0;

// A tavern counts whatever its cards are; elsewhere the price of the first card alone decides, and
// a cell without cards does not count.
bool ChargesCoins(const Cell& cell) {
    return cell.cellid() == CellId::Tavern || (cell.cards_size() > 0 && cell.cards(0).price() != 0);
}

// The abilities that are aimed at the selected cell.
struct Aim {
    bool (*suits)(const Cell&);
    int refusal;
};
// An ability missing from this map is used without a target. Ambush and Echo divide the cells
// between them: a positive monster id suits the first, anything else the second.
const std::map<int, Aim> kAims = {
    {AbilityId::Restock, {[](const Cell& cell) { return CellId::IsShop(cell.cellid()); }, Text::ChooseSuitableCell}},
    {AbilityId::Ambush, {[](const Cell& cell) { return cell.monsterid() > 0; }, Text::ChooseMonsterCell}},
    {AbilityId::Echo, {[](const Cell& cell) { return cell.monsterid() <= 0; }, Text::ChooseEventCell}},
    {AbilityId::Detour, {[](const Cell&) { return true; }, Text::ChooseCell}},
    {AbilityId::Transmute, {[](const Cell&) { return true; }, Text::ChooseCell}},
    {AbilityId::Haggle, {ChargesCoins, Text::ChooseShopCell}},
};

}  // namespace

void AdventureAblityItem::Refresh(const adventure::AbilityInfo& info) {
    _info = info;
    const auto ability = AbilityConfig::GetItem(info.ablilityid());
    if (!ability) return;
    const bool isReady = info.colddown() <= 0;
    // The protocol has no refusal for an ability: one that is still ready after its use was turned down.
    if (std::exchange(_awaitsAnswer, false) && isReady && ability->cold > 0) ShowToast(MapText::AbilityHasNoEffect);
    icon->SetSprite(ability->picture);
    icon->node().SetGrey(!isReady);
    back->SetSprite(isReady ? "UI/Sprites/Battle/skilluse.png" : "UI/Sprites/Battle/skill_bg.png");
    textCooldown->node().parent()->SetActive(!isReady);
    textCooldown->SetText(info.colddown());
    SetTip(node(), Tip::Ability(ability->id));
}

const Cell* AdventureAblityItem::GetCurSelectCell() const {
    for (const auto& item : parent->cells())
        if (item->isSelect) return &item->GetInfo();
    return nullptr;
}

void AdventureAblityItem::OnClick() {
    const int id = _info.ablilityid();
    if (!ModelAdventure::inst().adventureInfo) return;  // the run has ended: there is nothing to aim at
    if (_info.colddown() > 0 || id == AbilityId::Recovery) return;
    if (id == AbilityId::Foresight) {
        // Foresight only switches the preview on this panel: no request is sent, so no answer is
        // awaited.
        _isShowPreviewCell = !_isShowPreviewCell;
        return parent->SetPreviewCell(_isShowPreviewCell);
    }
    const auto aim = kAims.find(id);
    if (aim == kAims.end()) return UseOn(kNoTarget);
    const Cell* target = GetCurSelectCell();
    // Having no selection and having an unsuitable one get the same toast, and the null test must
    // come first.
    if (!target || !aim->second.suits(*target)) return ShowToast(aim->second.refusal);
    UseOn(target->guid());
}

void AdventureAblityItem::UseOn(int cellGuid) {
    // Set before the request goes out, so that the Refresh which follows finds it; that Refresh
    // clears it again.
    _awaitsAnswer = true;
    ModelAdventure::inst().C2SUseAbility(cellGuid);
}

void AdventureAblityItem::Describe(Schema& schema) const {
    BIND_FIELDS(icon, back, textCooldown);
    BIND_ACTIONS(OnClick);
}
