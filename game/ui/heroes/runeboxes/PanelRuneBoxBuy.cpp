#include "game/ui/heroes/runeboxes/PanelRuneBoxBuy.h"

#include <algorithm>

#include "game/core/VelmoraSDK.h"
#include "game/models/ModelPlayer.h"
#include "game/ui/common/Labels.h"
#include "game/ui/heroes/runeboxes/RuneBoxItem.h"
#include "platform/base/Log.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace {

constexpr int kFirstOffered = 3;

const char* PurchaseEvent(int boxId) {
    static constexpr std::pair<int, const char*> kEvents[] = {{101, "act_buy_basicchest"},
                                                              {102, "act_buy_advancechest"},
                                                              {103, "act_buy_epicchest"},
                                                              {104, "act_buy_deluxechest"}};
    for (const auto& [id, event] : kEvents)
        if (id == boxId) return event;
    return "";
}

}  // namespace

void PanelRuneBoxBuy::OnCreate() {
    UIPanel::OnCreate();
    boxList->SetSelectAction([this](int index) { OnSelectBox(index); });
    btnAdd->onClick.Subscribe(this, [this] { SetCount(_count + 1); });
    btnSub->onClick.Subscribe(this, [this] {
        if (_count > 1) SetCount(_count - 1);
    });
    btnBuy->onClick.Subscribe(this, &PanelRuneBoxBuy::OnBuyClick);
}

void PanelRuneBoxBuy::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    _count = 1;
    boxList->Show<RuneBoxItem>(PackConfig::list(), [](RuneBoxItem& item, const auto& box) { item.Init(*box); });
    // A box table shorter than the shop's four would leave no box chosen, and the buy button with nothing to buy.
    if (!boxList->SelectIndex(std::min(kFirstOffered, PackConfig::Count() - 1))) OnClose();
}

void PanelRuneBoxBuy::OnSelectBox(int index) {
    _cfg = PackConfig::list()[index];
    textName->SetText(_cfg->name);
    // A box with more lines than the template has labels would write past the end of them.
    for (size_t line = 0; line < std::min(textDesc.size(), _cfg->desc.size()); ++line)
        textDesc[line]->SetText(_cfg->desc[line]);
    Log::Info("_cfg.length::{0}", _cfg->desc.size());
    Log::Info("textDesc len::{0}", textDesc.size());
    SetCount(_count);
}

// The price is red while the purse does not cover it, as it stood when the box or the count was last chosen.
void PanelRuneBoxBuy::SetCount(int count) {
    _count = count;
    textCount->SetText(count);
    ShowPrice(*textDiamond, int64_t{count} * _cfg->ke, ModelPlayer::inst().info->gold());
}

void PanelRuneBoxBuy::OnBuyClick() {
    ModelPlayer::inst().C2SBuyRuneBox(_cfg->id, _count);
    VelmoraSDK::inst().Report(PurchaseEvent(_cfg->id));
}

void PanelRuneBoxBuy::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(boxList, textName, textDesc, textCount, textDiamond, btnSub, btnAdd, btnBuy);
}
