/*
 * Shows one cell of the map and handles its selection and its options. Refresh stores the cell and
 * its table row, which the later steps read. The toggle drives Select, which plays the sound,
 * shows or closes the tips, fills the option list and opens the side screen that suits the cell. A
 * click on an option checks the price locally before the model sends the request, and both kinds
 * of click report to a running tutorial when they hit its target.
 */
#include "game/ui/adventure/map/PanelAdventureMainCellItem.h"

#include "game/core/AudioManager.h"
#include "game/core/ModelMessage.h"
#include "game/models/ModelAdventure.h"
#include "game/models/ModelGuide.h"
#include "game/tables/AdventureIds.h"
#include "game/tables/TutorialConfig.h"
#include "game/ui/common/tips/PanelTipsAdventureMonster.h"
#include "game/ui/common/tips/PanelTipsSimple.h"
#include "game/ui/common/tips/Tip.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

namespace {

// Fixed here because PriceOf reads no price for this option from its table row.
constexpr int kStrapPrice = 60;

const std::map<int, const char*> kCellSounds = {
    {CellId::Merchant, "lvshangren"},
    {CellId::DigCrew, "wajuedui"},
    {CellId::CursedChest, "beizuzhoudebaoxiang"},
    {CellId::Tavern, "jiuguan"},
    {CellId::Blacksmith, "tiejiang"},
    {CellId::HealingSpring, "huifuzhiquan"},
    {CellId::Alchemist, "moyaogongjiang"},
    {CellId::Tailor, "caifeng"},
    {CellId::Tinker, "nvjishi"},
    {CellId::Priest, "mushi"},
    {CellId::TreasureChest, "baoxiang"},
};

// The cells that show what is left of them; the others show a mug for each use.
struct UseMarks {
    const char* spent;
    const char* left;
};
const std::map<int, UseMarks> kUseMarks = {
    {CellId::Well, {"UI/Sprites/Event/shuidi2.png", "UI/Sprites/Event/shuidi.png"}},
    {CellId::Alchemist, {"UI/Sprites/Event/yaoshui_kong.png", "UI/Sprites/Event/yaoshui_man.png"}},
};
// Cells outside kUseMarks draw exactly as many marks as they have uses, so only the first picture
// is ever chosen.
constexpr UseMarks kMugs{"UI/Sprites/Event/jiuguan.png", ""};

// Empty unless a running tutorial step names a target; a single character names none on the map.
std::string GuideTarget() {
    if (!ModelGuide::inst().IsInGuide()) return {};
    const auto step = TutorialConfig::GetItem(ModelGuide::inst().curGuideId());
    // A missing step and a name of one character both give an empty target, which callers treat as
    // no target.
    return step && step->targetName.size() > 1 ? step->targetName : "";
}

int PriceOf(const OptionsConfigItem& option) {
    if (option.id == OptionId::BuyStrap) return kStrapPrice;
    // The tonic's price is the second parameter. A shorter list, like any other option, counts as
    // free in this check.
    return option.id == OptionId::BuyTonic && option.param.size() > 1 ? option.param[1] : 0;
}

}  // namespace

void PanelAdventureMainCellItem::OnCreate() {
    if (!faceIsBound()) Log::Error("PanelAdventureMainCellItem 组件未绑定");
    toggle->onValueChanged.Subscribe(this, &PanelAdventureMainCellItem::Select);
}

void PanelAdventureMainCellItem::Refresh(const adventure::CellInfo& info) {
    // Must be tested before _info is overwritten. An item reused for another cell drops its
    // selection, while an update of the same cell keeps it.
    if (info.guid() != _info.guid()) toggle->SetIsOn(false);
    _info = info;
    // Stays null for a cell id without a row; ShowUses and Select test for that.
    _cfg = ACardConfig::GetItem(info.cellid());
    Init(info);
    firstMeet->SetActive(info.monsterid() != 0 && info.isfirstmeet());
    ShowUses();
}

void PanelAdventureMainCellItem::ShowUses() {
    const auto limited = _cfg ? kUseMarks.find(_cfg->id) : kUseMarks.end();
    const bool isLimited = limited != kUseMarks.end();
    const UseMarks marks = isLimited ? limited->second : kMugs;
    // A limited cell draws one mark per allowed use, with the used ones first: 3 allowed and 1
    // used gives one spent mark and two left. Other cells draw one mug per use made, and none
    // before the first.
    useCountList->Foreach<Image>(isLimited ? _cfg->usetimes : _info.usecount(), [&](int index, Image& mark) {
        mark.SetSprite(index < _info.usecount() ? marks.spent : marks.left);
    });
}

void PanelAdventureMainCellItem::Select(bool isOn) {
    // Read by the ability button to find its target, so it is set even for a cell without a table
    // row.
    isSelect = isOn;
    if (isOn) {
        if (const auto sound = kCellSounds.find(_info.cellid()); sound != kCellSounds.end())
            AudioManager::inst().Play(sound->second);
        ReportSelection();
    }
    if (_info.monsterid() != 0) ShowMonsterTip(isOn);  // an event cell (monster id 0) has no monster tip
    // SideScreen reads _cfg, so the test for it must stand before the call.
    btnReopen->SetActive(isOn && _cfg && SideScreen());
    if (!_cfg) return;
    if (!isOn) {
        PanelManager::inst().ClosePanel<PanelTipsSimple>();
        // Deselecting ends here, before the options are filled and a side screen is opened.
        return optionList->HideAll();
    }
    optionList->Refresh(std::ssize(_cfg->options), [this](int index, Node& item) { BindOption(index, item); });
    OpenSideScreen();
}

void PanelAdventureMainCellItem::ReportSelection() const {
    const std::string target = GuideTarget();
    if (target.empty()) return;
    Log::Info("guide step {0}, target {1}: cell {2}, kind {3}, monster {4}", ModelGuide::inst().curGuideId(), target,
              _info.guid(), _info.cellid(), _info.monsterid());
    // For cell kind 12 with monster 5 the target has to read item#12#5. Kind and monster are
    // compared, not the guid, so any cell of that sort completes the step.
    if (target == Format("item#{0}#{1}", _info.cellid(), _info.monsterid())) ModelGuide::inst().ReportTargetUsed();
}

void PanelAdventureMainCellItem::ShowMonsterTip(bool show) const {
    // Closing needs neither the sound nor the hero's level, so it returns before the run is read.
    if (!show) return PanelManager::inst().ClosePanel<PanelTipsAdventureMonster>();
    AudioManager::inst().Play("zhandou");
    const int heroLevel = ModelAdventure::inst().adventureInfo->heroinfo().level();
    PanelManager::inst().OpenPanel<PanelTipsAdventureMonster>({_info.monsterid(), heroLevel, _info.isboss()});
}

void PanelAdventureMainCellItem::BindOption(int index, Node& item) {
    const auto option = OptionsConfig::GetItem(_cfg->options[index]);
    if (!option) return item.SetActive(false);  // an option without a row has no label, tip or price to show
    const std::vector<std::string> numbers = ToTexts(option->param);
    // The row's parameters are put into both the caption and the description, so the two texts
    // show the same numbers.
    const std::string caption = FormatList(option->name1, numbers);
    Handle(item.GetInChildren<Label>())->SetText(caption);
    SetTip(item, Tip::Simple(caption, FormatList(option->describe, numbers)));

    const Handle<Button> button = item.Get<Button>();
    button->SetInteractable(true);
    // List items are reused, so the former handler must go first; otherwise one click would also
    // run the option bound earlier.
    button->onClick.Clear();
    // The index is captured because the request names an option by its place in the cell's list,
    // not by its id.
    button->onClick.Subscribe(this, [this, index, option] { OnOptionClick(index, *option); });
}

void PanelAdventureMainCellItem::OnOptionClick(int index, const OptionsConfigItem& option) const {
    Log::Info("当前optionCfg：：：{0}", option.id);
    // Option targets have three parts and no "item" prefix: kind 12, monster 0 and option 7 give
    // 12#0#7. The step is reported even if the price check below then refuses the option.
    if (GuideTarget() == Format("{0}#{1}#{2}", _info.cellid(), _info.monsterid(), option.id))
        ModelGuide::inst().ReportTargetUsed();

    auto& model = ModelAdventure::inst();
    if (!model.adventureInfo) return;  // the run has ended: there are no coins to check and no cell to ask for
    // Coins equal to the price are enough: a strap at 60 is refused with 59 coins and allowed with
    // 60.
    if (model.adventureInfo->coin() < PriceOf(option)) return ShowToast(Text::NotEnoughAdventureCoins);
    model.C2SDoOption(_info.guid(), index);
}

// Needs _cfg unless the cell carries cards. Null means that the cell has no side screen.
const char* PanelAdventureMainCellItem::SideScreen() const {
    // Cards on the cell take precedence over the window type in its table row.
    if (_info.cards_size() > 0) return "PanelCardChoice";
    if (_cfg->typewindows == CellWindow::CardUpgrade) return "PanelCardUpgrade";
    return _cfg->typewindows == CellWindow::CardRemoval ? "PanelCardDelete" : nullptr;
}

void PanelAdventureMainCellItem::OpenSideScreen() {
    // Used both by Select and by btnReopen, which brings back a closed screen without selecting
    // the cell anew. The screen gets the guid, not the cell itself.
    if (const char* screen = SideScreen()) PanelManager::inst().OpenPanel(screen, {_info.guid()});
}

void PanelAdventureMainCellItem::Describe(Schema& schema) const {
    UIViewAdventureCellPreview::Describe(schema);
    BIND_FIELDS(firstMeet, coinPos, toggle, useCountList, optionList, btnReopen);
    BIND_ACTIONS(OpenSideScreen);
}
