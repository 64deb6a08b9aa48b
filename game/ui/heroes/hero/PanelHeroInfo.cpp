/*
 * Draws the hero list and the selected hero's sheet from the player model, and turns clicks into
 * requests to that model. Everything shown hangs on `_selectHeroId`, which the opening parameters
 * or a list row set and RefreshHeroInfo reads. The handlers that send a request change no widget
 * themselves: the model's onHeroUpdate event leads to OnHeroUpdate, which draws the list and the
 * sheet again. When a callback was passed at opening, the go button hands the selected hero to it.
 */
#include "game/ui/heroes/hero/PanelHeroInfo.h"

#include "game/core/AnimationPlayer.h"
#include "game/core/AudioManager.h"
#include "game/core/VelmoraSDK.h"
#include "game/models/ModelGuide.h"
#include "game/models/ModelPlayer.h"
#include "game/tables/GameConst.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/MercenaryConfig.h"
#include "game/ui/common/Labels.h"
#include "game/ui/common/icons/RewardStack.h"
#include "game/ui/common/icons/UIViewItem.h"
#include "game/ui/common/tips/Tip.h"
#include "game/ui/heroes/hero/UIHeroInfoItem.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

namespace {

constexpr int kNoMercenary = 0;
// Indexed by rune slot, so each slot that can be clicked needs an entry here, in slot order: slot
// 1 reports "act_equip_square".
constexpr std::array kRuneSlotEvents{"act_equip_triangle", "act_equip_square", "act_equip_octagon"};

}  // namespace

void PanelHeroInfo::OnCreate() {
    HeroSheet::OnCreate();
    btnEmployeeAdd->onClick.Subscribe(this, &PanelHeroInfo::OnBtnEmployeeAddClick);
    // A click on the mercenary shown asks for id 0 in their place, the value that ShowMercenary
    // reads as no mercenary.
    btnEmployee->onClick.Subscribe(this, [this] {
        if (ModelPlayer::inst().IsHeroUnlock(_selectHeroId))
            ModelPlayer::inst().C2SEquipEmployee(_selectHeroId, kNoMercenary);
    });
    btnGo->onClick.Subscribe(this, &PanelHeroInfo::OnBtnGoClick);
}

void PanelHeroInfo::AddListeners() { ModelPlayer::inst().onHeroUpdate.Subscribe(this, &PanelHeroInfo::OnHeroUpdate); }

// The selection and the callback must be set before the two refreshes, which read them. Opened
// with no parameters, the screen keeps the hero selected last time; opened with [0, callback], it
// drops that hero and RefreshList chooses one.
void PanelHeroInfo::OnOpen(const Params& param) {
    HeroSheet::OnOpen(param);
    if (!param.empty()) _selectHeroId = param.Get<int>(0);
    // Replaced at each opening, so that the callback of an earlier picker does not bring the go
    // button back when the screen is next opened just to look.
    _callback = param.size() > 1 ? param.Get<HeroCallback>(1) : nullptr;
    RefreshList();
    RefreshHeroInfo();
}

void PanelHeroInfo::OnClose() {
    // `isOpen` is tested before the base class closes the panel, so a close call on a panel that
    // is not open reports nothing to the guide.
    if (isOpen) ModelGuide::inst().ReportTargetUsed();
    HeroSheet::OnClose();
}

// The hero id is ignored: each row of the list shows whether its hero is owned, so an update about
// a hero who is not selected can change the screen too.
void PanelHeroInfo::OnHeroUpdate(int) {
    RefreshList();
    RefreshHeroInfo();
}

void PanelHeroInfo::RefreshList() {
    heroList->Show<UIHeroInfoItem>(HeroConfig::list(), [this](UIHeroInfoItem& item, const HeroConfig::Row& hero) {
        item.Init(hero->id, [this](int heroId) { OnHeroSelect(heroId); });
        // With nothing selected, the first row built becomes the selection. This happens while the
        // list is built, so RefreshHeroInfo has to come after RefreshList.
        if (_selectHeroId == 0) _selectHeroId = hero->id;
        if (_selectHeroId == hero->id) item.toggle->SetIsOn(true);
    });
}

void PanelHeroInfo::OnHeroSelect(int heroId) {
    // RefreshList switches on the toggle of the hero already selected; should that toggle report
    // it, this check keeps the sheet from being redrawn in the middle of the list build.
    if (heroId == _selectHeroId) return;
    _selectHeroId = heroId;
    RefreshHeroInfo();
}

// Works from two lookups: the table row, which gives the name, picture and text, and the player's
// own record, which is null for a hero not owned. Training, runes and mercenary come from the
// record, so the method stops before them when it is missing.
void PanelHeroInfo::RefreshHeroInfo() {
    const auto row = HeroConfig::GetItem(_selectHeroId);
    const auto hero = ModelPlayer::inst().GetHeroInfo(_selectHeroId);
    if (row) textName->SetText(row->name);
    // Shown again for an owned hero: hidden for good, one look at a hero not owned would lose the pick.
    btnGo->SetActive(_callback && row && hero);
    if (!row || !hero) return;

    heroAnim->Play(row->anim);
    textDesc->SetText(row->desc);
    ShowMercenary(hero->employee());
    ShowOwnedHero(*row, *hero);
    SetRuneTips(*hero);
    dmgRedPoint->SetActive(_canUpgradeDmg);
    hpRedPoint->SetActive(_canUpgradeHealth);
}

// The two buttons share one place and exactly one of them is active: id 0 shows the add button,
// and another id shows the button with the mercenary's picture.
void PanelHeroInfo::ShowMercenary(int mercenaryId) {
    btnEmployee->SetActive(mercenaryId != kNoMercenary);
    btnEmployeeAdd->SetActive(mercenaryId == kNoMercenary);
    if (mercenaryId == kNoMercenary) return;  // the hero has no mercenary: nothing to look up
    if (const auto mercenary = MercenaryConfig::GetItem(mercenaryId))
        btnEmployee->node().Get<Image>()->SetSprite(mercenary->picture);
}

void PanelHeroInfo::SetRuneTips(const player::PlayerHero& hero) {
    // An open rune tip may describe a stone that this redraw replaces, so it is closed before the
    // slots get their new tips.
    PanelManager::inst().ClosePanel("PanelTipsRune");
    for (int slot = 0; slot < kRuneSlots; ++slot) {
        const auto stone = ModelPlayer::inst().GetRuneStoneInfo(RuneGuid(hero, slot));
        // An empty slot is given an empty tip rather than skipped, or it would keep the tip of the
        // stone, or of the hero, shown there before.
        SetTip(runeButton(slot), stone ? Tip::Rune(stone->id(), stone->level()) : Tip());
    }
}

void PanelHeroInfo::ShowMaterial(Training side, int itemId) {
    UIViewItem& view = *(side == Training::Damage ? dmgItem : hpItem);
    // 0: the next level costs gold, or there is none: no item to look up.
    view.SetActive(itemId != 0);
    if (itemId != 0) view.Init(RewardStack(GameConst::ItemType::Item, itemId, 0), true);
}

void PanelHeroInfo::OnTrainingSent(Training side) {
    AudioManager::inst().Play("gold");
    VelmoraSDK::inst().Report(side == Training::Damage ? "act_upgrade_damage" : "act_upgrade_health");
}

void PanelHeroInfo::OnRuneSlotClick(int slot) {
    // Comes before the ownership check, so a click on the first slot counts for the guide
    // whichever way the rest of the method goes.
    if (slot == 0) ModelGuide::inst().ReportTargetUsed();
    const auto hero = ModelPlayer::inst().GetHeroInfo(_selectHeroId);
    if (!hero) return;
    PanelManager::inst().ClosePanel("PanelTipsRune");
    const auto worn = ModelPlayer::inst().GetRuneStoneInfo(RuneGuid(*hero, slot));
    // The slot works as a switch: an empty one opens the picker, and a filled one goes on to the
    // request below.
    if (!worn) return OpenRunePicker(*hero, slot);
    // Naming a stone that the hero wears takes it off.
    ModelPlayer::inst().C2SEquipRuneStone(_selectHeroId, worn->guid());
    VelmoraSDK::inst().Report(kRuneSlotEvents[slot]);
}

void PanelHeroInfo::OnBtnEmployeeAddClick() {
    if (!ModelPlayer::inst().IsHeroUnlock(_selectHeroId)) return;
    // The type is spelled out because PanelEmployee asks its parameter for exactly this
    // std::function type, which a bare lambda is not. The handle, unlike a plain `this`, can be
    // tested, so a choice made after this screen is gone does nothing.
    const std::function<void(int)> onSelect = [self = Handle<PanelHeroInfo>(this)](int id) {
        if (self) self->OnSelectEmployee(id);
    };
    PanelManager::inst().OpenPanel("PanelEmployee", {onSelect});
}

void PanelHeroInfo::OnSelectEmployee(int id) {
    ModelPlayer::inst().C2SEquipEmployee(_selectHeroId, id);
    VelmoraSDK::inst().Report("act_equip_mercen");
}

void PanelHeroInfo::OnBtnGoClick() {
    // A copy, as the caller may open this screen anew.
    if (const HeroCallback callback = _callback) callback(_selectHeroId);
}

void PanelHeroInfo::Describe(Schema& schema) const {
    HeroSheet::Describe(schema);
    BIND_FIELDS(heroList, btnEmployeeAdd, btnEmployee, btnGo, textName, textDesc, dmgItem, hpItem, dmgRedPoint,
                hpRedPoint);
}
