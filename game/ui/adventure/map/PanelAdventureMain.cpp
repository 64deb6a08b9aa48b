/*
 * Draws the current run and animates the changes in its row of cells. Refresh, called on opening
 * and on each model update, redraws the parts from the model's run and starts CellUpdate, which
 * takes the removed cells and then the added ones from the model's queues and animates them one
 * after another. Several such routines may overlap, so they share progress only through those
 * queues and the row itself. The mission panel and the drawer of gained items exclude each other,
 * and the preview moves the news aside.
 */
#include "game/ui/adventure/map/PanelAdventureMain.h"

#include "game/core/AnimationPlayer.h"
#include "game/core/AudioManager.h"
#include "game/core/CoinAnim.h"
#include "game/models/ModelAdventure.h"
#include "game/tables/AdvanAreaConfig.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/HerogrowConfig.h"
#include "game/tables/Text.h"
#include "game/ui/adventure/awards/PanelMission.h"
#include "game/ui/adventure/awards/PanelUpgradeAward.h"
#include "game/ui/adventure/cards/PanelCardBag.h"
#include "game/ui/adventure/entry/PanelAdventureFail.h"
#include "game/ui/adventure/map/AdventureAblityItem.h"
#include "game/ui/adventure/map/MapTexts.h"
#include "game/ui/adventure/map/PanelAdventureMainCellItem.h"
#include "game/ui/adventure/map/RunNews.h"
#include "game/ui/adventure/map/UIViewAdventureGotItem.h"
#include "game/ui/common/Labels.h"
#include "game/ui/common/layout/CustomHorizontalLayoutGroup.h"
#include "game/ui/common/tips/Tip.h"
#include "game/ui/village/hub/PanelGameSetting.h"
#include "platform/template/Schema.h"
#include "platform/time/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

namespace {

// Length of both the shrinking and the growing of a cell, so replacing one cell by another takes
// about twice this.
constexpr float kCellSeconds = 0.3f;

// Dereferences the run without a test, so a run must exist whenever this is called. OnOpen checks
// that before its Refresh.
const adventure::AdventureInfo& Run() { return *ModelAdventure::inst().adventureInfo; }

// Polls once a frame. A tween that has already stopped, whether finished or killed, lets the
// caller go on at once.
Routine UntilDone(Tween tween) {
    while (tween.running()) co_await NextFrame();
}

void PlayOnce(AnimationPlayer& effect) {
    // An effect without an animation is left inactive rather than shown empty.
    if (!effect.anim) return;
    effect.SetActive(true);
    effect.anim->autoDisable = true;
    effect.anim->Play();
}

}  // namespace

void PanelAdventureMain::OnCreate() {
    UIPanel::OnCreate();
    cellGroup = cellList->node().Get<CustomHorizontalLayoutGroup>();
    // The button needs this panel to find the selected cell and to switch the preview.
    ability->parent = this;
    coinAnim->target = textCoin->node();
    SetTip(*scoreTrigger, Tip::Score());
    gotItem->Close();
    // The news's own placement must be saved before SetPreviewCell can move it, as closing the
    // preview puts it back from these two values.
    _newsPivot = news->node().pivot();
    _newsPosition = news->node().anchoredPosition();
}

void PanelAdventureMain::SetPreviewCell(bool isOpen) {
    previewCells->SetActive(isOpen);
    Node& shelf = news->node();
    // Pivot and position change together, since an anchored position is measured to the pivot;
    // changing one alone would misplace the shelf.
    shelf.SetPivot(isOpen ? newsAside->pivot() : _newsPivot);
    shelf.SetAnchoredPosition(isOpen ? newsAside->anchoredPosition() : _newsPosition);
}

void PanelAdventureMain::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    if (!ModelAdventure::inst().adventureInfo) return;  // opened before any run has arrived: nothing to read
    const auto hero = HeroConfig::GetItem(Run().heroinfo().heroid());
    // Without a hero row the panel stays unfilled and the music is not changed.
    if (!hero) return;
    heroAnimParent->Play(hero->anim);
    Refresh();
    if (const auto area = AdvanAreaConfig::GetItem(Run().id())) AudioManager::inst().PlayBGM(area->sound);
}

void PanelAdventureMain::AddListeners() {
    ModelAdventure::inst().onUpdateInfo.Subscribe(this, &PanelAdventureMain::Refresh);
    ModelAdventure::inst().onAdventureFailed.Subscribe(this, &PanelAdventureMain::OnAdventureFailed);
}

void PanelAdventureMain::Refresh() {
    RefreshList();
    RefreshHero();
    RefreshBag();
    RefreshCoin();
    RefreshScore();
    RefreshUpgradeAward();
    RefreshAbility();
    RefreshPreview();
    RefreshBackgroud();
    // Comes last, when the rest of the panel already shows the new state.
    news->CatchUp();
}

void PanelAdventureMain::RefreshHero() {
    const adventure::HeroInfo& hero = Run().heroinfo();
    imgHeroHP->SetFillAmount(Share(hero.hp(), hero.hpmax()));
    textHeroHP->SetText(hero.hp());
    SetTip(*healthRow, Tip::String(Text::Get(MapText::HealthTip, hero.hp(), hero.hpmax())));
    imgHeroMP->SetFillAmount(Share(hero.mpmax(), hero.mpmax()));
    textHeroMP->SetText(hero.mpmax());
    textLevel->SetText(LevelText(hero.level()));

    const auto growth = HerogrowConfig::GetItem(hero.heroid());
    if (!growth) return;
    // Levels start at 1 and the table at 0, so level 3 reads choupai[2]. Level 0 or one past the
    // end of the table shows an empty count.
    const bool hasLevel = hero.level() >= 1 && hero.level() <= std::ssize(growth->choupai);
    textDealCount->SetText(hasLevel ? ToText(growth->choupai[hero.level() - 1]) : "");
    textExp->SetText(Format("{0}/{1}", hero.exp(), hero.expmax()));
    imgExp->SetFillAmount(Share(hero.exp(), hero.expmax()));

    auto& model = ModelAdventure::inst();
    // Reading a flag also clears it, so a later Refresh does not replay the effect. If both flags
    // are set, the level-up plays now and isAddHp stays set for the next Refresh.
    if (std::exchange(model.isLevelUp, false))
        PlayOnce(*levelUpAnim);
    else if (std::exchange(model.isAddHp, false))
        PlayOnce(*addHpAnim);
}

void PanelAdventureMain::RefreshBag() {
    textBagCount->SetText(Format("({0})", ModelAdventure::inst().GetCardCount()));
    bagDot->SetActive(PanelCardBag::HasCardForFreeSlot());
}

void PanelAdventureMain::RefreshCoin() { textCoin->SetText(Run().coin()); }

void PanelAdventureMain::RefreshScore() { textScore->SetText(Run().score()); }

void PanelAdventureMain::RefreshUpgradeAward() { PanelUpgradeAward::OpenIfPending(); }

void PanelAdventureMain::RefreshAbility() { ability->Refresh(Run().abilityinfo()); }

void PanelAdventureMain::RefreshPreview() {
    previewCells->Show<UIViewAdventureCellPreview>(Run().previewcells(),
                                                   [](auto& view, const auto& cell) { view.Init(cell); });
}

void PanelAdventureMain::RefreshBackgroud() {
    const int floor = Run().curfloor();
    // Refresh runs on each update, so an unchanged floor skips the work; the initial -1 lets the
    // first floor through. If the area has no row, _lastFloor is left alone and the next Refresh
    // tries again.
    const auto area = floor == _lastFloor ? nullptr : AdvanAreaConfig::GetItem(Run().id());
    if (!area) return;
    const std::array pictures{area->pictureBackground, area->Back2, area->Back3};
    // Floor 1 takes pictureBackground, floor 2 Back2 and floor 3 Back3. Any other floor keeps the
    // current picture, though the caption below still changes.
    if (floor >= 1 && floor <= std::ssize(pictures)) background->SetSprite(pictures[floor - 1]);
    textFloor->SetText(Text::Get(MapText::AreaAndFloor, area->name, floor));
    _lastFloor = floor;
}

// The row

std::vector<Handle<PanelAdventureMainCellItem>> PanelAdventureMain::cells() const {
    std::vector<Handle<PanelAdventureMainCellItem>> cells;
    // The list's own order is kept, because ShrinkAway uses an index into this result to remove
    // from the list.
    for (const Handle<Node>& item : cellList->GetItems()) cells.emplace_back(item->Get<PanelAdventureMainCellItem>());
    return cells;
}

void PanelAdventureMain::RefreshList() {
    ShowCellCount();
    // The row is filled from the model's cached cells before CellUpdate starts, as that routine
    // looks for leaving cells in this row by guid.
    cellList->Show<PanelAdventureMainCellItem>(ModelAdventure::inst().cellCacheList,
                                               [](auto& item, const auto& cell) { item.Refresh(cell); });
    cellGroup->SetLayoutHorizontal(false);
    StartRoutine(CellUpdate());
}

void PanelAdventureMain::ShowCellCount() {
    const auto& model = ModelAdventure::inst();
    // Cells still waiting to leave are counted in, so the number falls as they go: with two queued
    // and a cell count of 10 it reads 12, then 11, then 10.
    if (model.adventureInfo) textCellCount->SetText(std::ssize(model.removeCellQueue) + Run().cellcount());
}

// Several of these can be under way at once; each queued cell is taken by one of them.
Routine PanelAdventureMain::CellUpdate() {
    // Within one routine the removals are worked off before the first added cell is taken, so the
    // row makes room before it grows.
    while (const auto cell = ModelAdventure::inst().TakeRemovedCell()) {
        // Called after the cell has left the queue, so the count drops as its shrinking begins.
        ShowCellCount();
        co_await ShrinkAway(cell->guid());
    }
    while (const auto cell = ModelAdventure::inst().TakeAddedCell()) {
        const Handle<Node> item = cellList->Add();
        // Filled before it grows in, so that a reused item does not appear with its former cell.
        Handle(item->Get<PanelAdventureMainCellItem>())->Refresh(*cell);
        co_await GrowIn(item);
    }
}

Routine PanelAdventureMain::ShrinkAway(int guid) {
    const auto row = cells();
    // Searches from the end, so the last match wins. An empty row starts at -1 and skips the loop.
    int index = std::ssize(row) - 1;
    while (index >= 0 && row[index]->GetInfo().guid() != guid) --index;
    // The cell is not in the row, so there is nothing to animate and CellUpdate goes straight on
    // to the next.
    if (index < 0) co_return;

    PanelAdventureMainCellItem& cell = *row[index];
    // A reference into the model: resetting it below makes the coins fly once, and only from the
    // cell that won them. The position is read while the cell still stands in the row.
    if (int& wonGuid = ModelAdventure::inst().coinAnimCellGuid; wonGuid == guid) {
        wonGuid = ModelAdventure::kNoCell;
        coinAnim->node().SetWorldPosition(cell.coinPos->worldPosition());
        coinAnim->Play();
    }
    cell.toggle->SetIsOn(false);
    cellList->Remove(index);

    // Out of the layout's hands, and shrinking about its middle where it stands.
    Node& node = cell.node();
    // The cell may still be growing in from another CellUpdate; that tween would pull the scale
    // against the shrinking one.
    Tween::Kill(node);
    // Makes up for the pivot change on the next line. For an unscaled node 100 wide with its pivot
    // at the left edge, the centre lies at 50, so the position moves by 50 and the picture stays
    // put.
    node.SetAnchoredPosition(node.anchoredPosition() + node.rect().center());
    node.SetPivot(Vec2(0.5f));
    // Keeping the world placement avoids a jump when the parent changes from the row to the node
    // above the list.
    node.SetParent(*cellList->node().parent(), Keep::WorldPlacement);
    node.SetBlocksRaycasts(false);  // a leaving cell is gone from the run and must not be selected again
    // The node no longer belongs to the list, so it has to be destroyed here once it has shrunk to
    // nothing.
    co_await UntilDone(Tween::Scale(node, 0, kCellSeconds).OnComplete(&node, [&node] { node.Destroy(); }));
}

Routine PanelAdventureMain::GrowIn(Handle<Node> item) {
    item->SetScale(0);
    // Starts at the cell counter, so the new cell seems to come out of the remaining pile.
    item->SetWorldPosition(textCellCount->node().worldPosition());
    // A reused hidden item leaves the row's child count as it was, so the layout would never slide it into place.
    cellGroup->SetLayoutHorizontal(true);
    // Waiting here holds back CellUpdate's next cell until this one has its full size.
    co_await UntilDone(Tween::Scale(*item, 1, kCellSeconds));
}

// Buttons

void PanelAdventureMain::OnAdventureFailed() { PanelManager::inst().OpenPanel<PanelAdventureFail>(); }

void PanelAdventureMain::OnBagClick() {
    // Without a run the bag has no deck to read.
    if (ModelAdventure::inst().adventureInfo) PanelManager::inst().OpenPanel<PanelCardBag>();
}

void PanelAdventureMain::OnSettingClick() {
    PanelManager::inst().OpenPanel<PanelGameSetting>({PanelGameSetting::SettingType::Adventure});
}

void PanelAdventureMain::OnCollectionClick() { PanelManager::inst().OpenPanel("PanelCollection"); }

void PanelAdventureMain::OnMissionClick() {
    auto& panels = PanelManager::inst();
    // The button is a toggle: a second click closes the missions and leaves the drawer alone.
    if (panels.IsOpen<PanelMission>()) return panels.ClosePanel<PanelMission>();
    gotItem->Close();  // the drawer hangs in the missions' corner and would cover them
    panels.OpenPanel<PanelMission>();
}

void PanelAdventureMain::OnBoxClick() {
    // Toggles the drawer in the same way; the missions are closed only when it is about to open.
    if (gotItem->shown()) return gotItem->Close();
    // The two hang in the same corner.
    PanelManager::inst().ClosePanel<PanelMission>();
    gotItem->Show();
}

void PanelAdventureMain::OnBackGroundClick() { gotItem->Close(); }

void PanelAdventureMain::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    // cellGroup is not listed because OnCreate fetches it from the node of cellList.
    BIND_FIELDS(cellList, previewCells, textCellCount, imgHeroHP, imgHeroMP, imgExp, textHeroHP, textHeroMP, textLevel,
                textDealCount, textExp, heroAnimParent, levelUpAnim, addHpAnim, textCoin, textScore, textBagCount,
                textFloor, scoreTrigger, coinAnim, background, btnBag, btnSetting, btnMission, btnCollection, btnBox,
                btnBackGround, ability, gotItem, healthRow, bagDot, news, newsAside);
    BIND_ACTIONS(OnBagClick, OnSettingClick, OnCollectionClick, OnMissionClick, OnBoxClick, OnBackGroundClick);
}
