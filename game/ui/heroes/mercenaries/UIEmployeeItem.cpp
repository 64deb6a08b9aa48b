/*
 * Draws one mercenary as hired, for hire or locked, and exactly one of these holds after Init.
 * Hired rows can be selected, rows for hire carry a button that opens the hiring panel, and locked
 * rows explain themselves in a tip on hover. Init works the state out from the player model, and
 * the handlers use the id and the widgets it leaves behind.
 */
#include "game/ui/heroes/mercenaries/UIEmployeeItem.h"

#include "game/models/ModelPlayer.h"
#include "game/tables/BuildingConfig.h"
#include "game/tables/Text.h"
#include "game/ui/common/tips/PanelTipsSimple.h"
#include "game/ui/common/tips/ToolTip.h"
#include "game/ui/heroes/mercenaries/MercenaryCard.h"
#include "game/ui/heroes/mercenaries/PanelEmployeeUnlock.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

// Both conditions must hold: the building is unlocked, and the mercenary needed first, if there is
// one, is already hired. A need of 0 or less asks for nobody.
bool IsForHire(const MercenaryConfigItem& row) {
    const ModelPlayer& player = ModelPlayer::inst();
    return player.IsBuildingUnlock(row.buildingNeed) &&
           (row.mercenaryNeed <= 0 || player.GetEmployeeInfo(row.mercenaryNeed));
}

std::string Requirements(const MercenaryConfigItem& row) {
    std::string lines;
    if (!ModelPlayer::inst().IsBuildingUnlock(row.buildingNeed))
        if (const auto building = BuildingConfig::GetItem(row.buildingNeed))
            lines = Text::Get(Text::MercenaryNeedsBuildingPrefix) + building->name;
    if (row.mercenaryNeed <= 0) return lines;  // 0: no other mercenary is needed, so none to name
    // The line break goes in only after a building line, so a tip that names just a mercenary does
    // not start with an empty line.
    if (!lines.empty()) lines += '\n';
    return lines + Text::Get(Text::MercenaryNeedsMercenaryPrefix) +
           MercenaryName(MercenaryConfig::GetItem(row.mercenaryNeed));
}

}  // namespace

void UIEmployeeItem::OnCreate() {
    selectorItem = node().Get<UISelectorItem>();
    // `_id` is read at the click, so the button follows the mercenary that Init set last.
    btnAdd->onClick.Subscribe(this, [this] { PanelManager::inst().OpenPanel<PanelEmployeeUnlock>({_id}); });
    node().GetOrAdd<ToolTip>().toolTipEvent.Subscribe(this, &UIEmployeeItem::OnHover);
}

void UIEmployeeItem::Init(int id) {
    _id = id;
    const auto row = MercenaryConfig::GetItem(id);
    const bool hired = bool(ModelPlayer::inst().GetEmployeeInfo(id));
    // The row is used without a check, so Init must be given an id from the mercenary table, as
    // PanelEmployee does.
    const bool forHire = !hired && IsForHire(*row);
    icon->SetSprite(row->pictureSmall);
    textName->SetText(MercenaryName(row));
    lockObj->SetActive(!hired && !forHire);
    btnAdd->SetActive(forHire);
    // Keeps rows that are not hired out of the selection, as the panel has no details to show for
    // them.
    selectorItem->SetEnabled(hired);
}

void UIEmployeeItem::OnHover(bool isOver) {
    // The lock's visibility serves as the record of the locked state, so the other two states open
    // no tip.
    if (!lockObj->activeSelf()) return;
    if (!isOver) return PanelManager::inst().ClosePanel<PanelTipsSimple>();
    PanelManager::inst().OpenPanel<PanelTipsSimple>(
        {node(), Text::Get(Text::MercenaryLockTitle), Requirements(*MercenaryConfig::GetItem(_id))});
}

void UIEmployeeItem::Describe(Schema& schema) const { BIND_FIELDS(icon, textName, btnAdd, lockObj); }
