/*
 * Lists the candidate stones for a slot and reports a choice or a removal to the caller through
 * callbacks. The candidates, both callbacks and the highlighted guid arrive in OnOpen and feed
 * each later redraw. Tags and the effect filter change the state first and then call RefreshList,
 * which filters, sorts and hands the stones to RuneList.
 */
#include "game/ui/heroes/runes/PanelRuneStoneEquip.h"

#include "game/core/AudioManager.h"
#include "game/tables/Text.h"
#include "game/ui/heroes/NameList.h"
#include "game/ui/heroes/runes/RuneList.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

namespace {

// The categories of the filter: their names, and the runes of each.
constexpr std::array<int, 3> EffectConfigName{Text::RuneEffectAttack, Text::RuneEffectDefence, Text::RuneEffectUtility};
// Runs parallel to EffectConfigName: the same index means the same category in both. A rune may
// stand in several categories, as 1051 does in the first and the third.
const std::array<std::vector<int>, EffectConfigName.size()> EffectConfigRune{{
    {1004, 1030, 1082, 1029, 1027, 1025, 1009, 1101, 1031, 1008, 1102, 1057, 1032, 1007, 1105, 1113, 1108,
     1050, 1036, 1039, 1038, 1081, 1110, 1104, 1087, 1041, 1035, 1051, 1084, 1109, 1058, 1112, 1068, 1111},
    {1064, 1006, 1028, 1065, 1026, 1005, 1003, 1066, 1067, 1034, 1071, 1086, 1073, 1103, 1114,
     1059, 1024, 1069, 1078, 1070, 1080, 1052, 1079, 1074, 1072, 1107, 1062, 1076, 1077, 1063},
    {1044, 1089, 1018, 1083, 1021, 1019, 1049, 1023, 1056, 1033, 1045, 1022, 1046, 1075, 1088,
     1013, 1048, 1047, 1115, 1060, 1012, 1106, 1040, 1054, 1055, 1051, 1053, 1037, 1014},
}};

}  // namespace

void PanelRuneStoneEquip::OnCreate() {
    RuneListPanel::OnCreate();
    effectList->SetSelectAction([this](int index) { OnSelectEffect(index); });
    std::vector<std::string> names;
    for (const int name : EffectConfigName) names.push_back(Text::Get(name));
    ShowNames(*effectList, names);
}

// Selecting the tag comes last, because it draws the list from the fields set above it.
void PanelRuneStoneEquip::OnOpen(const Params& param) {
    RuneListPanel::OnOpen(param);
    _infoList = param.Get<RuneStones>(0);
    _onSelect = param.Get<RuneStoneAction>(1);
    _onUnequip = param.Get<RuneStoneAction>(2);
    _selectGuid = param.Get<int>(3);
    tagList->SelectIndex(kLevelTag);
}

// Unlike the inventory, a tap on the current tag is handled in full: it sorts downwards again and
// draws from the first page.
void PanelRuneStoneEquip::OnTagClick(int index) {
    SetSort(index, /*descending=*/true);
    if (index == kFilterTag)
        groupEffect->SetActive(true);
    else
        ChooseEffect(kAllEffects);
    RefreshList(_selectGuid);
}

void PanelRuneStoneEquip::OnEffectTagSelectClick() { groupEffect->SetActive(!groupEffect->activeSelf()); }

void PanelRuneStoneEquip::OnSelectEffect(int index) {
    // A second tap on the chosen category lifts the filter.
    ChooseEffect(index == _curSelectEffectIndex ? kAllEffects : index);
    RefreshList(kNoRuneStone);
}

void PanelRuneStoneEquip::ChooseEffect(int index) {
    _curSelectEffectIndex = index;
    effectList->MarkIndex(index);
    groupEffect->SetActive(false);
    txtEffectSelect->SetText(Text::Get(index == kAllEffects ? Text::AllEffects : EffectConfigName.at(index)));
}

void PanelRuneStoneEquip::RefreshList(int guid, bool stayPage) {
    // The candidates date from the opening of the panel, so stones lost since then are left out at
    // each redraw. _infoList itself stays whole, which lets a filter be lifted again.
    RuneStones stones = StillOwned(_infoList);
    if (_curSelectEffectIndex != kAllEffects) {
        const std::vector<int>& runeIds = EffectConfigRune.at(_curSelectEffectIndex);
        std::erase_if(stones, [&](const auto& stone) { return std::ranges::count(runeIds, stone.id()) == 0; });
    }
    order().Sort(stones);
    // If the list's highlightSelects is on, a highlighted stone found on the page runs OnSelect at
    // once, without a tap.
    runeList->Init(std::move(stones), std::bind_front(&PanelRuneStoneEquip::OnSelect, this),
                   std::bind_front(&PanelRuneStoneEquip::OnUnequip, this), guid, stayPage);
}

void PanelRuneStoneEquip::OnSelect(const player::RuneStoneInfo& stone) {
    if (_onSelect) _onSelect(stone);
    AudioManager::inst().Play("open");
}

void PanelRuneStoneEquip::OnUnequip(const player::RuneStoneInfo& stone) {
    // The slot is empty now; a highlight would offer a button that puts the stone back on.
    _selectGuid = kNoRuneStone;
    if (_onUnequip) _onUnequip(stone);
    // The callback may have closed this panel, so it is tested before the list is drawn again.
    if (alive()) RefreshList(kNoRuneStone, /*stayPage=*/true);
}

void PanelRuneStoneEquip::Describe(Schema& schema) const {
    RuneListPanel::Describe(schema);
    BIND_FIELDS(effectList, txtEffectSelect, groupEffect);
    BIND_ACTIONS(OnEffectTagSelectClick);
}
