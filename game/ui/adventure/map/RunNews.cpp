/*
 * Compares the run as last told with the run as it is now and shows a short line for the
 * differences it knows. CatchUp starts a routine that waits for the award panels to close, swaps
 * the noted run for the current one and hands both to the TellOf methods. Those pass what they
 * find to Tell, by way of TellChange for plain numbers, and Tell shows a fading copy of the hidden
 * line. The run kept in _told links one call to the next.
 */
#include "game/ui/adventure/map/RunNews.h"

#include "game/models/ModelAdventure.h"
#include "game/tables/AbilityConfig.h"
#include "game/tables/CardConfig.h"
#include "game/tables/GameConst.h"
#include "game/tables/ItemConfig.h"
#include "game/tables/RuneConfig.h"
#include "game/tables/Text.h"
#include "game/ui/adventure/awards/PanelOffering.h"
#include "game/ui/adventure/awards/PanelUpgradeAward.h"
#include "game/ui/adventure/map/MapTexts.h"
#include "platform/template/Schema.h"
#include "platform/template/Template.h"
#include "platform/time/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

constexpr int kMostLines = 4;
constexpr float kAppearSeconds = 0.2f, kReadSeconds = 3, kFadeSeconds = 0.6f;

constexpr const char* kCoinPicture = "UI/Sprites/Coin/103.png";
constexpr const char* kHealthPicture = "UI/Sprites/Adventure/health.png";
constexpr const char* kManaPicture = "UI/Sprites/Adventure/mana.png";
constexpr const char* kExperiencePicture = "UI/Sprites/Adventure/experience.png";
constexpr const char* kBagPicture = "UI/Sprites/Adventure/bag.png";

// Takes 64-bit values, so the difference of two 32-bit fields cannot overflow.
int64_t Change(int64_t before, int64_t now) { return now - before; }

// Wherever they are, so that putting a card in a slot is no news.
std::map<int, int64_t> CopiesByCard(const adventure::AdventureInfo& run) {
    std::map<int, int64_t> copies;
    for (const auto* cards : {&run.cardinfos(), &run.equips(), &run.items()})
        for (const adventure::CardInfo& card : *cards) copies[card.cardid()] += card.count();
    return copies;
}

// Stacks of one id are added up, and finds of other item types are left out.
std::map<int, int64_t> MaterialsById(const adventure::AdventureInfo& run) {
    std::map<int, int64_t> materials;
    for (const item::ItemInfo& stack : run.gotitems())
        if (stack.itemtype() == GameConst::ItemType::Item) materials[stack.itemid()] += stack.itemcount();
    return materials;
}

}  // namespace

void RunNews::CatchUp() {
    if (!_told) _told = ModelAdventure::inst().adventureInfo;
    // One routine is enough: while it waits, further changes gather in the model, and it tells
    // them together.
    if (!_telling.running()) _telling = StartRoutine(TellOnceInView());
}

// An award covers the map, and the altar's roulette must not be given away.
Routine RunNews::TellOnceInView() {
    const auto& panels = PanelManager::inst();
    while (panels.IsOpen<PanelUpgradeAward>() || panels.IsOpen<PanelOffering>()) co_await NextFrame();
    // Read after the wait, so it includes what changed while a panel was open. Without a run,
    // _told stays as it was.
    const Record<Run> now = ModelAdventure::inst().adventureInfo;
    if (!now) co_return;
    const Record<Run> before = std::exchange(_told, now);

    TellOfAbility(before->abilityinfo(), now->abilityinfo());
    TellChange(kCoinPicture, MapText::CoinChange, Change(before->coin(), now->coin()));
    TellOfHero(before->heroinfo(), now->heroinfo());
    TellChange(kBagPicture, MapText::EquipmentSlotChange, Change(before->equipcount(), now->equipcount()));
    TellChange(kBagPicture, MapText::ItemSlotChange, Change(before->itemcount(), now->itemcount()));
    TellOfCards(*before, *now);
    TellOfFinds(*before, *now);
}

void RunNews::TellOfAbility(const adventure::AbilityInfo& before, const adventure::AbilityInfo& now) {
    const auto ability = AbilityConfig::GetItem(now.ablilityid());
    // A rise of colddown is taken as the sign that the ability was used.
    if (ability && now.colddown() > before.colddown()) Tell(ability->picture, ability->name);
}

void RunNews::TellOfHero(const adventure::HeroInfo& before, const adventure::HeroInfo& now) {
    // A new maximum takes the one line about health, and a change of hp that comes with it is not
    // told.
    if (now.hpmax() != before.hpmax())
        TellChange(kHealthPicture, MapText::MaxHealthChange, Change(before.hpmax(), now.hpmax()));
    else
        TellChange(kHealthPicture, MapText::HealthChange, Change(before.hp(), now.hp()));
    TellChange(kManaPicture, MapText::ManaChange, Change(before.mpmax(), now.mpmax()));
    // Experience is compared only within one level, so a level-up shows no line for it.
    if (now.level() == before.level())
        TellChange(kExperiencePicture, MapText::ExperienceChange, Change(before.exp(), now.exp()));
}

void RunNews::TellOfCards(const Run& before, const Run& now) {
    auto held = CopiesByCard(before);
    for (const auto& [cardId, copies] : CopiesByCard(now)) {
        const auto card = CardConfig::GetItem(cardId);
        // held[cardId] is 0 for a card that is new to the run, so its first copy counts as a gain.
        // Lost copies show nothing.
        if (card && copies > held[cardId]) Tell(card->picture, card->name);
    }
}

void RunNews::TellOfFinds(const Run& before, const Run& now) {
    // Treats the runes as a list that grows at its end: with 2 before and 3 now, index 2 is told.
    for (int index = before.runeinfos_size(); index < now.runeinfos_size(); ++index)
        if (const auto rune = RuneConfig::GetItem(now.runeinfos(index).runeid())) Tell(rune->picture, rune->name);

    auto held = MaterialsById(before);
    for (const auto& [itemId, count] : MaterialsById(now)) {
        const auto material = ItemConfig::GetItem(itemId);
        if (material && count > held[itemId])
            Tell(material->picture, Format("+{0} {1}", count - held[itemId], material->name));
    }
}

void RunNews::TellChange(const std::string& picture, int textId, int64_t change) {
    // ToText already gives a loss its minus sign, so 5 becomes +5 in the good colour and -3 stays
    // -3 in the bad one.
    if (change != 0) Tell(picture, Text::Get(textId, (change > 0 ? "+" : "") + ToText(change)), change > 0);
}

void RunNews::Tell(const std::string& picture, const std::string& text, bool isGood) {
    // The hidden template is a child too: with four lines showing the count is 5, and the line
    // right after the template, the oldest, makes room.
    if (node().childCount() > kMostLines) node().child(line->siblingIndex() + 1).Destroy();
    Node& shown = Instantiate(*line, node());
    shown.SetActive(true);
    Handle(Handle(shown.Find("icon"))->Get<Image>())->SetSprite(picture);
    const Handle<Label> label = shown.GetInChildren<Label>();
    label->SetText(text);
    label->SetColor(isGood ? goodColor : badColor);

    shown.SetAlpha(0);
    Tween::Fade(shown, 1, kAppearSeconds);
    // The delay also spans the fade-in, so a line is fully visible for about 2.8 seconds and gone
    // after 3.6.
    Tween::Fade(shown, 0, kFadeSeconds).SetDelay(kReadSeconds).OnComplete(&shown, [&shown] { shown.Destroy(); });
}

void RunNews::Describe(Schema& schema) const {
    BIND_FIELDS(line);
    BIND_VALUES(goodColor, badColor);
}
