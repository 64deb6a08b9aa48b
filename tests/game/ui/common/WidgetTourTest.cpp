/*
 * Puts the shared widgets and popups over a backdrop and takes a picture of each, in both
 * languages. Texts are mostly drawn from the table rows with the longest descriptions, where a
 * layout is likeliest to overflow. Each test builds its scenery first, as the controls it later
 * fills, hovers or anchors popups to live there. Besides the pictures, one test runs every card of
 * the table through a single widget and checks its texts for faults.
 */
#include "game/core/ModelMessage.h"
#include "game/tables/AbilityConfig.h"
#include "game/tables/AdvanAreaConfig.h"
#include "game/tables/CardConfig.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/ItemConfig.h"
#include "game/tables/MonsterConfig.h"
#include "game/tables/PackConfig.h"
#include "game/tables/RuneConfig.h"
#include "game/tables/SkillConfig.h"
#include "game/tables/Text.h"
#include "game/tables/TokenConfig.h"
#include "game/ui/common/cards/CardItem.h"
#include "game/ui/common/icons/AblityItem.h"
#include "game/ui/common/icons/SkillItem.h"
#include "game/ui/common/icons/TextIcon.h"
#include "game/ui/common/icons/UIViewItem.h"
#include "game/ui/common/tips/Tip.h"
#include "protocol/battle.pb.h"
#include "protocol/item.pb.h"
#include "tests/game/ui/common/OnBareStage.h"
#include "tests/support/ScreenTour.h"
#include "tests/support/Screenshot.h"

namespace {

// The row that puts a layout to the hardest test.
template <class Table>
typename Table::Row Wordiest() {
    // Length is that of the description alone, and the first row wins a tie. The table must not be
    // empty, as the maximum of nothing is undefined.
    return std::ranges::max(Table::list(), {}, [](const auto& row) { return row->desc.size(); });
}

class WidgetTour : public OnBareStage<ScreenTour> {
protected:
    Node& Scenery(const std::string& children = {}) {
        return Stage(R"(<Image sprite="UI/Textures/Backdrop/library.png" anchor="fill" fit="cover"/>)" + children);
    }
    // Closes the popup again, so that the next picture does not have it in view.
    void SnapOpened(const std::string& popup, const Params& param) {
        Open(popup, param);
        Snap(popup);
        PanelManager::inst().ClosePanel(popup);
    }
    // Leaves the pointer on the control; the next hover takes it elsewhere.
    void SnapHovered(const char* control, const std::string& popup) {
        Hover(control);
        Snap(popup);
    }
};
IN_BOTH_LANGUAGES(WidgetTour);

TEST_P(WidgetTour, Tips) {
    Scenery(R"(<Row spacing="40" pos="200 0">
                 <SkillItem/> <AblityItem/> <UIViewItem compact="true"/> <CoinItem coin="102" size="64"/>
                 <Image name="anchor" sprite="Common/info" size="56"/>
               </Row>
               <TextIcon icon="Coin/101" pos="250 -200"/>)");
    Get<SkillItem>("SkillItem").Init(Wordiest<SkillConfig>()->id);
    Get<AblityItem>("AblityItem").Init(Wordiest<AbilityConfig>()->id);
    Get<UIViewItem>("UIViewItem").Init(MakeMessage<item::ItemInfo>(1, Wordiest<ItemConfig>()->id, 12), false);
    Get<TextIcon>("TextIcon").Init(101, Wordiest<AbilityConfig>()->desc);
    SnapHovered("SkillItem", "PanelTipsSkill");
    SnapHovered("AblityItem", "PanelTipsAbility");
    SnapHovered("UIViewItem", "PanelTipsItem");
    SnapHovered("CoinItem", "PanelTipsSimple");

    const auto rune =
        RuneConfig::First([](const auto& row) { return row.rarity == "SR" && row.hero101 && row.hero115; });
    const int monster = Wordiest<MonsterConfig>()->id;
    // One message carries both a hero and a monster id, so the same side can feed the hero's tip
    // and the monster's.
    const auto side =
        Make<battle::BattlePlayer>(Format("heroId: 101 monsterId: {0} level: 4 dmgAdd: 0.1 hpAdd: 0.35", monster));
    for (const Tip& tip :
         {Tip::Rune(rune->id, 3), Tip::Area(AdvanAreaConfig::list()[2]->id), Tip::Gold(), Tip::Score(),
          Tip::DungeonRule(), Tip::String("142/180"), Tip::BattleHero(side), Tip::BattleMonster(side, 4)}) {
        // A single anchor serves all the tips in turn, each replacing the one before, so they are
        // all placed against the same spot.
        SetTip(NodeAt("anchor"), tip);
        SnapHovered("anchor", tip.popup);
    }

    // Takes the pointer off the anchor before popups are opened directly.
    PressAt({5, 5});
    SnapOpened("PanelTipsToken", {NodeAt("anchor"), Wordiest<TokenConfig>()->id});
    SnapOpened("PanelTipsAdventureMonster", {monster, 1, false});
}

TEST_P(WidgetTour, CardFaces) {
    std::string cards;
    for (const char* scale : {"1.3", "1", "0.7"}) {
        cards += R"(<Row spacing="14">)";
        for (int i = 0; i < 6; ++i) cards += Format(R"(<CardItem scale="{0}"/>)", scale);
        cards += "</Row>";
    }
    // Eighteen cards: three rows of six, one row for each scale.
    const auto faces = Scenery(R"(<Column spacing="16">)" + cards + "</Column>").GetAllInChildren<CardItem>();
    for (int i = 0; i < std::ssize(faces); ++i) {
        // The column decides the type, 201 to 206, so each type appears at all three scales.
        // Stepping by 7 varies the card between rows: index 8 has type 203 and, with 10 such
        // cards, takes number 56 % 10 = 6. A type without cards falls back to the wordiest one.
        const auto ofType = CardConfig::Where([&](const auto& card) { return card.type == 201 + i % 6; });
        faces[i]->Init(ofType.empty() ? Wordiest<CardConfig>()->id : ofType[i * 7 % ofType.size()]->id, i % 4);
    }
    faces[10]->SetGray(true);
    Snap("CardItem");

    // The first face is in the row of scale 1.3 and is filled anew for each card, so the whole
    // table is checked without building more widgets.
    for (const auto card : CardConfig::list()) {
        faces[0]->Init(card->id);
        EXPECT_THAT(TextFaults(faces[0]->node()), testing::IsEmpty()) << card->id;
    }
}

TEST_P(WidgetTour, CardPopups) {
    Node& anchor = Scenery();
    const auto lock = CardlockConfig::list()[0];
    // The upgrade popup needs a card that has a further form, and one with several values puts
    // more into its text.
    const auto card = CardConfig::First([](const auto& row) { return row.upgrade != 0 && row.var.size() > 1; });
    SnapOpened("PanelCardInfo", {anchor, card->id});
    SnapOpened("PanelCardInfoUpgrade", {anchor, card->id, 40, true});

    Open("PanelCardInfo",
         {anchor, lock->cardId, {}, Format(lock->desc, HeroConfig::GetItem(lock->hero)->name, 5), lock});
    Snap("PanelCardInfo-locked");
    // The unlock popup is reached through the locked card's own button instead of being opened
    // directly.
    Click("btnUnlock");
    Snap("PanelCardUnlock");
}

TEST_P(WidgetTour, RewardsToastsAndLanguage) {
    Scenery();
    // The popup is brought up by the server's message alone. Braces are doubled because Format
    // would take single ones for placeholders.
    Push<item::S2CGetItem>(
        Format("items {{ itemType: 3 itemCount: 1200 }} items {{ itemType: 2 itemCount: 50 }} "
               "items {{ itemType: 4 itemCount: 1 }} items {{ itemType: 1 itemId: {0} itemCount: 10 }} "
               "items {{ itemType: 1000 itemId: {1} itemCount: 2 }}",
               Wordiest<ItemConfig>()->id, PackConfig::list()[1]->id));
    Snap("PanelItemGet");
    ShowToast(Text::RewardReceived);
    Snap("PanelItemGet-toast");
    Wait(3);  // until it has faded
    Click("PanelItemGet/btnClose");

    SnapOpened("PanelNormalTip", {"zh"});
    ShowToast(Text::CannotLeaveRunInTutorial);
    Snap("PanelTopMessage");
}

}  // namespace
