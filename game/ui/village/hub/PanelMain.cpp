/*
 * Keeps the hub in step with the player, mail, adventure and tutorial models, and opens other
 * screens from its buttons. OnCreate ties buttons to actions, AddListeners ties model events to
 * the small refresh methods, and OnOpen runs those methods for the first full picture. The village
 * pages are panels of their own: RefreshVillage swaps them, and during the tutorial checkGuide
 * finds the page that fits the step and lets it show its own part. _giftDay joins the one-second
 * tick to the gift check, so a change of date is noticed while the hub stays open.
 */
#include "game/ui/village/hub/PanelMain.h"

#include "game/core/AudioManager.h"
#include "game/core/CoinAnim.h"
#include "game/core/GameStateManager.h"
#include "game/core/ModelLogin.h"
#include "game/core/ModelMessage.h"
#include "game/core/ModelSystem.h"
#include "game/core/VelmoraSDK.h"
#include "game/models/KeyedList.h"
#include "game/models/ModelAchievement.h"
#include "game/models/ModelAdventure.h"
#include "game/models/ModelGuide.h"
#include "game/models/ModelMail.h"
#include "game/models/ModelMainTask.h"
#include "game/models/ModelPlayer.h"
#include "game/tables/Gift.h"
#include "game/tables/GiftConfig.h"
#include "game/tables/GuideSteps.h"
#include "game/tables/Text.h"
#include "game/ui/common/guide/UIGuideStep.h"
#include "game/ui/common/tips/Tip.h"
#include "game/ui/village/bounty/OpenBounties.h"
#include "game/ui/village/gifts/DueGifts.h"
#include "game/ui/village/gifts/SevenDayItem.h"
#include "game/ui/village/hub/PanelGameSetting.h"
#include "game/ui/village/pages/PanelVillage1.h"
#include "game/ui/village/pages/PanelVillage2.h"
#include "platform/template/Schema.h"
#include "platform/time/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

// Entries of guideGroup; the first four serve the steps from GuideStep::FirstOfHub on.
constexpr size_t kTurnPageHighlight = 4, kHeroesHighlight = 5;

constexpr float kBlinkTime = 0.6f, kBlinkAlpha = 0.2f;

int Step() { return ModelGuide::inst().curGuideId(); }

void Open(const char* screen) { PanelManager::inst().OpenPanel(screen); }

}  // namespace

void PanelMain::OnCreate() {
    UIPanel::OnCreate();
    // The function is public and can be copied by other code. It therefore holds a Handle and
    // tests it on each call, where a bare pointer could outlive the panel.
    downClick = [self = Handle<PanelMain>(this)] {
        if (self) self->OnBtnDownClick();
    };
    goldAnim->target = textGold->node();
    SetTip(*goldTips, Tip::Gold());

    btnSetting->onClick.Subscribe(this, &PanelMain::OnBtnSettingClick);
    btnTask->onClick.Subscribe(this, [] { OpenBounties(); });
    btnAdventure->onClick.Subscribe(this, &PanelMain::OnBtnAdventureClick);
    btnProfession->onClick.Subscribe(this, &PanelMain::OnBtnProfessionClick);
    btnUp->onClick.Subscribe(this, &PanelMain::OnBtnUpClick);
    btnDown->onClick.Subscribe(this, &PanelMain::OnBtnDownClick);
    btnGold->onClick.Subscribe(this, &PanelMain::OnCollectClick);
    LinkScreens();
}

// The buttons that only open a screen.
void PanelMain::LinkScreens() {
    struct Link {
        const char* screen;
        const char* event = nullptr;
        bool waitsForHeroesStep = false;  // it stands beside the button at which that step points
    };
    const std::pair<Button&, Link> links[] = {
        {*btnRuneStone, {"PanelRuneStone", "act_click_rune", true}},
        {*btnCollection, {"PanelCollection", nullptr, true}},
        {*btnRuneBox, {"PanelRuneBox", "act_click_runechest", true}},
        {*btnEmployee, {"PanelEmployee"}},
        {*btnAddGold, {"PanelGetGold", "act_click_diamondobtain"}},
        {*btnMonthCard, {"PanelMonthCard", "act_click_monthlycard"}},
        {*btnSignIn, {"PanelSignIn", "act_click_dailysignin"}},
        {*btnMail, {"PanelMail", "act_click_notice"}},
        {*buttonAsk, {"PanelAsk"}},
        {*buttonAchievement, {"PanelAchievement"}},
        {*btnCz, {"PanelFirstRecharge", "act_click_firstpurchase"}},
        {*btnSevenDay, {"PanelSevenDay", "act_click_7days"}},
    };
    for (const auto& [button, link] : links) {
        // Each handler takes its own copy of the Link, because the array is gone when LinkScreens
        // returns. The copied pointers stay good, since they point to string literals.
        button.onClick.Subscribe(this, [link = link] {
            // A click held back by the tutorial returns before the report, so it is not counted as
            // an opening either.
            if (link.waitsForHeroesStep && ModelGuide::inst().IsInGuide() && Step() == GuideStep::OpenHeroes) return;
            Open(link.screen);
            if (link.event) VelmoraSDK::inst().Report(link.event);
        });
    }
}

void PanelMain::AddListeners() {
    ModelPlayer& player = ModelPlayer::inst();
    player.onCoinUpdate.Subscribe(this, &PanelMain::RefreshCoin);
    player.onNameChange.Subscribe(this, &PanelMain::RefreshName);
    player.onBuildingUpdate.Subscribe(this, &PanelMain::RefreshReceiveGold);
    player.onSignInUpdate.Subscribe(this, &PanelMain::RefreshRedPoint);
    player.onMonthCardUpdate.Subscribe(this, &PanelMain::RefreshRedPoint);
    // Gifts have their own check, apart from RefreshRedPoint, because they decide whether whole
    // buttons show as well as their points.
    player.onGiftUpdate.Subscribe(this, &PanelMain::CheckGiftActive);
    ModelGuide::inst().onGuideFinished.Subscribe(this, &PanelMain::OnGuideFinished);
    ModelMail::inst().onDeleteAllMail.Subscribe(this, &PanelMain::RefreshRedPoint);
    ModelMail::inst().onReceivedAllMail.Subscribe(this, &PanelMain::RefreshRedPoint);
    ModelMainTask::inst().onGoldC2S.Subscribe(this, &PanelMain::playGold);
    ModelAchievement::inst().onRefreshAchievement.Subscribe(this, &PanelMain::RefreshAchieveRed);
    player.onInfoUpdate.Subscribe(this, &PanelMain::RefreshAccount);
    // No message tells that another hour's gold has gathered, nor that the calendar has turned a day, which makes the
    // daily rewards due. Only those are looked at each second: the gift look-ups log every call.
    ModelSystem::onSecond.Subscribe(this, [this] {
        ShowGoldToCollect();
        CheckNewDay();
    });
}

void PanelMain::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    RefreshCoin();
    RefreshName();
    // This must come before checkGuide, which looks up the village page panel and skips its guide
    // if there is none. Without a parameter the first page opens.
    RefreshVillage(param.GetOr<bool>(0, true));
    RefreshReceiveGold();
    RefreshAchieveRed();
    CheckGiftActive();
    checkGuide();

    const bool guided = ModelGuide::inst().IsInGuide();
    ShowDailyButtons(!guided);
    // These steps take place on the second page, so the page just opened is turned as if the
    // player had pressed the button, with its sound, and the turn-page highlight is put away.
    if (guided && Step() >= GuideStep::HeroGround && Step() <= GuideStep::Dungeon) OnBtnDownClick();
    ShowPausedRun();
    CheckOpenChangeName();
}

// Needs the player's info to have arrived already, as it is dereferenced here. The red points are
// refreshed at the end, so a change of coins updates them too.
void PanelMain::RefreshCoin() {
    const player::PlayerInfo& info = *ModelPlayer::inst().info;
    textDiamond->SetText(info.diamond());
    textGold->SetText(info.gold());
    textMedicine->SetText(info.resurgencemedicine());
    textTickets->SetText(info.arenatickets());
    btnGold->SetUsable(info.gold() > 0);
    RefreshRedPoint();
}

void PanelMain::RefreshName() { textName->SetPlainText(ModelPlayer::inst().info->name()); }

void PanelMain::RefreshReceiveGold() {
    ShowGoldToCollect();
    RefreshRedPoint();
}

// Kept to the amount and its point because it runs every second; RefreshReceiveGold adds the other
// points when a building changes.
void PanelMain::ShowGoldToCollect() {
    textReceiveGold->SetText(ModelPlayer::inst().GetBuildingGold());
    goldRedPoint->SetActive(ModelPlayer::inst().CanC2SReceiveGold());
}

// The account that comes again after a reconnect or with a new day raises none of the smaller events.
void PanelMain::RefreshAccount() {
    RefreshCoin();
    RefreshName();
    RefreshReceiveGold();
    CheckGiftActive();
}

// Works out all four points afresh from the models, so any of the events may call it, in any
// order. The gold point uses the same test as ShowGoldToCollect, which keeps the two in agreement.
void PanelMain::RefreshRedPoint() {
    const ModelPlayer& player = ModelPlayer::inst();
    signInRedPoint->SetActive(player.CanSignIn());
    monthCardRedPoint->SetActive(player.CanReceiveMonthCard());
    goldRedPoint->SetActive(player.CanC2SReceiveGold());
    mailRedPoint->SetActive(ModelMail::inst().CanReceive());
}

void PanelMain::RefreshAchieveRed() { AchievePoint->SetActive(ModelAchievement::inst().CanClaimAny()); }

void PanelMain::CheckGiftActive() {
    // Stored first, so that CheckNewDay stays quiet until the date changes again.
    _giftDay = Today();
    // Both points start dark, and the loops below can only light them. One due gift is enough, and
    // a later gift that is not due cannot put the point out.
    qrRedPoint->SetActive(false);
    scRedPoint->SetActive(false);
    const ModelPlayer& player = ModelPlayer::inst();
    const int days = player.info->logininfo().condays();
    for (const GiftConfig::Row& gift : player.getTypeList(Gift::SevenDay)) {
        const int needed = Gift::Requirement(*gift);
        // The last day's gift alone decides whether the button stays, so earlier gifts left
        // unclaimed do not keep it once that one has a record.
        if (needed == SevenDayItem::kLastDay) btnSevenDay->SetActive(!HasGiftRecord(gift->id));
        // With 3 days counted, the gifts that need 1, 2 or 3 days light the point if they have no
        // record; one that needs 4 does not.
        if (days >= needed && !HasGiftRecord(gift->id)) qrRedPoint->SetActive(true);
    }
    // The hub points at each gift a day later than the gift screen itself lights it.
    const int daysSincePurchase = player.getFirstChargeDay();
    // The gifts have consecutive ids, one to a day. With daysSincePurchase at 1, day 0 passes
    // because 1 > 0, but day 1 does not because 1 > 1 is false; that gift lights at 2.
    for (int day = 0; day < DueGifts::kFirstPurchaseDays; ++day)
        if (!player.isGiftGet(Gift::kFirstPurchaseGift + day) && daysSincePurchase > day) scRedPoint->SetActive(true);
    // The button stays until the last of these gifts has been taken, whatever the state of the
    // earlier ones.
    btnCz->SetActive(!player.isGiftGet(Gift::kFirstPurchaseGift + DueGifts::kFirstPurchaseDays - 1));
}

// Any record at all, whatever its state: one the server has made is no longer offered from here.
bool PanelMain::HasGiftRecord(int id) {
    return KeyedList::Contains(ModelPlayer::inst().info->giftinfos(), &player::GiftInfo::id, id);
}

// Sign-in, month cards and the first-purchase gifts fall due by the calendar, whatever the server sends.
void PanelMain::CheckNewDay() {
    // Compares dates, not elapsed time, so a hub opened at 23:59 refreshes a minute later.
    // CheckGiftActive then stores the new date, and the following ticks stop here.
    if (Today() == _giftDay) return;
    RefreshRedPoint();
    CheckGiftActive();
}

Date PanelMain::Today() { return ModelSystem::inst().GetNow().date(); }

// Hidden on opening while the tutorial runs, and brought back by OnGuideFinished.
void PanelMain::ShowDailyButtons(bool show) {
    btnSignIn->SetActive(show);
    btnMonthCard->SetActive(show);
}

// Changes a picture only for a paused run: the task button's for a bounty run, the adventure
// button's for any other.
void PanelMain::ShowPausedRun() {
    const auto& run = ModelAdventure::inst().adventureInfo;
    if (!run || !run->ispause()) return;
    if (run->istask())
        imgTaskBtn->SetSprite("UI/Sprites/Village/backtask.png");
    else
        imgAdventureBtn->SetSprite("UI/Sprites/Village/backadv.png");
}

// Asks for the wanted page before closing the other one. The arrows follow the page: down belongs
// to the first, up to the second.
void PanelMain::RefreshVillage(bool isVillage1) {
    PanelManager& panels = PanelManager::inst();
    panels.OpenPanel(isVillage1 ? "PanelVillage1" : "PanelVillage2");
    panels.ClosePanel(isVillage1 ? "PanelVillage2" : "PanelVillage1");
    btnDown->SetActive(isVillage1);
    btnUp->SetActive(!isVillage1);
}

// Clears what the previous step left, then sorts the current step by range, so the order of the
// GuideStep values matters. Steps before FirstOfPage1 light nothing, those up to TurnPage belong
// to the first page, and later ones to the second. OpenHeroes is taken out beforehand, because its
// highlight sits on the hub with an index of its own.
void PanelMain::checkGuide() {
    guideMask->SetActive(false);
    if (!ModelGuide::inst().IsInGuide()) return;
    for (const auto& highlight : guideGroup) highlight->SetActive(false);

    const int step = Step();
    if (step == GuideStep::OpenHeroes) return ShowHighlight(kHeroesHighlight);
    if (step < GuideStep::FirstOfPage1) return;
    if (step > GuideStep::TurnPage) {
        if (const auto page = PanelManager::inst().GetPanel<PanelVillage2>()) page->showGuide();
        return;
    }
    if (const auto page = PanelManager::inst().GetPanel<PanelVillage1>()) page->showGuide();
    // The distance from FirstOfHub is the index into guideGroup: FirstOfHub itself gives 0, and
    // the step two after it gives 2. Inserting a step in between would shift the highlights.
    if (step >= GuideStep::FirstOfHub) ShowHighlight(step - GuideStep::FirstOfHub);
}

// Uses at(), so an index beyond the list throws instead of reading past its end.
void PanelMain::ShowHighlight(size_t index) { guideGroup.at(index)->Init(Step()); }

void PanelMain::OnGuideFinished() {
    RefreshVillage(true);
    ShowDailyButtons(true);
    CheckOpenChangeName();
}

// A name equal to the account counts as not yet chosen. The test runs on each opening of the hub
// and at the tutorial's end, so a player who put the question off is asked again.
void PanelMain::CheckOpenChangeName() {
    if (ModelGuide::inst().IsFinished() && ModelPlayer::inst().info->name() == ModelLogin::inst().account)
        Open("PanelChangeName");
}

void PanelMain::showTaskGuide(const std::string&) {
    if (!goldRedPoint->node().activeSelf()) return;
    // Ends a blink still under way, so that repeated calls do not leave two tweens pulling at the
    // same colour. The point then fades to an alpha of 0.2 and back to full white, 0.6 for each
    // half.
    Tween::Kill(goldRedPoint->node());
    Tween::Tint(*goldRedPoint, Color{1, 1, 1, kBlinkAlpha}, kBlinkTime).OnComplete(this, [this] {
        Tween::Tint(*goldRedPoint, Color::white, kBlinkTime);
    });
}

void PanelMain::playGold() { goldAnim->Play(); }

void PanelMain::OnBtnSettingClick() {
    PanelManager::inst().OpenPanel<PanelGameSetting>({PanelGameSetting::SettingType::Main});
}

// With no run the adventure screen opens, and an ordinary run is entered directly. A bounty run
// gets a message instead, since it is not continued from this button.
void PanelMain::OnBtnAdventureClick() {
    const auto& run = ModelAdventure::inst().adventureInfo;
    if (!run) return Open("PanelAdventure");
    if (run->istask()) return ShowToast(Text::BountyRunInProgress);
    GameStateManager::inst().EnterState(GameState::Adventure);
}

void PanelMain::OnBtnProfessionClick() {
    // The mask and highlight are put away before the click is reported to the tutorial. Outside
    // the tutorial the button simply opens its screen.
    if (ModelGuide::inst().IsInGuide()) {
        guideMask->SetActive(false);
        guideGroup.at(kHeroesHighlight)->SetActive(false);
        ModelGuide::inst().ReportTargetUsed();
    }
    Open("PanelHeroInfo");
}

void PanelMain::OnBtnUpClick() {
    AudioManager::inst().Play("mainturn");
    RefreshVillage(true);
}

void PanelMain::OnBtnDownClick() {
    // Also reached from OnOpen and through downClick, so the highlight goes away however the page
    // is turned.
    if (ModelGuide::inst().IsInGuide()) guideGroup.at(kTurnPageHighlight)->SetActive(false);
    AudioManager::inst().Play("mainturn");
    RefreshVillage(false);
}

// Tests for gold itself because it is also bound as an action and can be called without
// OnCollectClick. The argument is ignored.
void PanelMain::OnBtnGoldClick(bool) {
    if (ModelPlayer::inst().CanC2SReceiveGold()) Open("PanelWatchgetGold");
}

void PanelMain::OnCollectClick() {
    // Repeats the test made in OnBtnGoldClick, so that a click which opens nothing is not
    // reported.
    if (!ModelPlayer::inst().CanC2SReceiveGold()) return;
    OnBtnGoldClick(true);
    VelmoraSDK::inst().Report("act_click_goldexchange");
}

void PanelMain::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(textDiamond, textGold, textMedicine, textTickets, textName, textReceiveGold);
    BIND_FIELDS(btnSetting, btnTask, btnAdventure, btnProfession, btnRuneStone, btnEmployee, btnCollection, btnRuneBox,
                btnGold, btnAddGold, btnMonthCard, btnSignIn, btnMail, buttonAsk, buttonAchievement, btnCz, btnSevenDay,
                btnUp, btnDown);
    BIND_FIELDS(signInRedPoint, monthCardRedPoint, goldRedPoint, mailRedPoint, AchievePoint, qrRedPoint, scRedPoint);
    BIND_FIELDS(imgAdventureBtn, imgTaskBtn, goldTips, goldAnim, guideMask, guideGroup);
    BIND_ACTIONS(OnBtnGoldClick);
}
