/*
 * Lists the boxes, asks the model to open one or all of them, and plays the reveal when the rune
 * ids arrive. The event with the ids does not say which box they came from, so the request methods
 * note a box in `_boxId` first and OnOpenRuneIds takes the picture from it.
 */
#include "game/ui/heroes/runeboxes/PanelRuneBox.h"

#include "game/models/ModelPlayer.h"
#include "game/ui/heroes/runeboxes/BoxLight.h"
#include "game/ui/heroes/runeboxes/PanelRuneBoxBuy.h"
#include "game/ui/heroes/runeboxes/RuneBoxItem.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"

void PanelRuneBox::OnCreate() {
    UIPanel::OnCreate();
    btnOpen->onClick.Subscribe(this, &PanelRuneBox::OpenAllBoxes);
    btnBuy->onClick.Subscribe(this, [] { PanelManager::inst().OpenPanel<PanelRuneBoxBuy>(); });
}

void PanelRuneBox::AddListeners() {
    ModelPlayer::inst().onBoxUpdate.Subscribe(this, &PanelRuneBox::RefreshBoxList);
    ModelPlayer::inst().onOpenRuneBox.Subscribe(this, &PanelRuneBox::OnOpenRuneIds);
}

void PanelRuneBox::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    RefreshBoxList();
}

void PanelRuneBox::RefreshBoxList() {
    boxList->Show<RuneBoxItem>(PackConfig::list(), [this](RuneBoxItem& item, const auto& box) {
        item.Init(*box);
        Event<>& onClick = Handle(item.node().Get<Button>())->onClick;
        // Rows may be reused from the last refresh; without this each refresh would add one more
        // handler, and a single click would send several requests.
        onClick.Clear();
        onClick.Subscribe(this, [this, boxId = box->id] { OpenBox(boxId); });
    });
}

void PanelRuneBox::OpenBox(int boxId) {
    _boxId = boxId;
    ModelPlayer::inst().C2SOpenRuneBox(boxId);
}

// One reveal stands for all the boxes, so it takes the picture of the highest id that the player
// still has. With two of box 101, one of 103 and none of 104, that is 103; with no boxes it stays
// 0.
void PanelRuneBox::OpenAllBoxes() {
    _boxId = 0;
    for (const player::BoxInfo& box : ModelPlayer::inst().info->boxes())
        if (box.count() > 0) _boxId = std::max(_boxId, box.id());
    ModelPlayer::inst().C2SOpenAllRuneBox();
}

void PanelRuneBox::OnOpenRuneIds(const std::vector<int>& runeIds) {
    const auto box = _boxId ? PackConfig::GetItem(_boxId) : nullptr;  // 0: the reveal names no box
    boxLight->Begin(runeIds, box ? box->pictureLibao : "");
}

void PanelRuneBox::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(btnBuy, btnOpen, boxList, boxLight);
}
