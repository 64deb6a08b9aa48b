/*
 * Edits one fighter of the test bench directly in the object that Refresh was given. The handlers
 * change that object and then redraw the part that shows it: a card, equip or token list, or the
 * numbers and figure by way of RefreshPlayer. Nothing is kept apart from the pointer _playerInfo,
 * so Refresh has to come before any input, and the fighter must live as long as the view uses it.
 */
#include "game/ui/battle/bench/ViewBattleTestPlayerInfo.h"

#include <algorithm>
#include <charconv>

#include "framework/ui/UIList.h"
#include "game/core/AnimationPlayer.h"
#include "game/tables/CardConfig.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/MonsterConfig.h"
#include "game/tables/TokenConfig.h"
#include "game/ui/battle/bench/ViewBattleTestTokenItem.h"
#include "game/ui/common/cards/CardItem.h"
#include "platform/base/Log.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"

namespace {

using PlayerInfo = BattleTestContent::PlayerInfo;
using CardInfo = PlayerInfo::CardInfo;
using TokenInfo = PlayerInfo::TokenInfo;

// The whole text has to be a number that fits an int: 12 and -3 are read, while an empty text, 12a
// or +5 gives none.
std::optional<int> NumberIn(const InputField& input) {
    const std::string& text = input.text();
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// Zero is shown as an empty field, which in turn is read back as 0 by the number fields.
void ShowNumber(InputField& input, int number) { input.SetText(number == 0 ? "" : ToText(number)); }

// Takes the id out of the input if it names a card that the list lacks.
void AddCard(std::vector<CardInfo>& cards, InputField& idInput, int count) {
    const auto cardId = NumberIn(idInput);
    // A typed id without a row is ignored silently, so this probe logs nothing.
    if (!cardId || !CardConfig::Find(*cardId) || std::ranges::count(cards, *cardId, &CardInfo::cardId) > 0) return;
    cards.push_back({*cardId, count});
    idInput.SetText("");
}

// The key says which member holds the id, so cards and tokens share this. If a file lists an id
// twice, one call takes out the first entry.
template <class Entry>
void RemoveFirst(std::vector<Entry>& entries, int id, int Entry::*key) {
    if (const auto found = std::ranges::find(entries, id, key); found != entries.end()) entries.erase(found);
}

// A file that was edited by hand may hold token ids without a row.
template <class Table, class Entry>
std::vector<Entry> Known(std::vector<Entry> entries, int Entry::*key) {
    // Filters its own copy, so tokens that are not shown stay in the fighter and are saved with
    // it.
    std::erase_if(entries, [key](const Entry& entry) { return !Table::GetItem(entry.*key); });
    return entries;
}

// Every entry has a face, so that one the tables lack can still be seen and taken out. Such a face stays blank and
// holds no id of its own, hence the click names the entry's.
void ShowCards(UIList& list, const std::vector<CardInfo>& cards, const CardItem::CardCallback& onClick) {
    list.Show<CardItem>(cards, [&](CardItem& face, const CardInfo& card) {
        face.Blank();
        face.Init(card.cardId, card.cardCount);
        face.isClickShowTips = false;
        // Copies the callback and the id, since both references are gone by the time of a click.
        face.onClick = [onClick, cardId = card.cardId](int) { onClick(cardId); };
    });
}

std::string AnimationOf(const PlayerInfo& fighter) {
    if (fighter.isHero) {
        const auto hero = HeroConfig::GetItem(fighter.playerId);
        // An id without a row gives an empty name. That is common while typing: 101 passes through
        // 1 and 10 first.
        return hero ? hero->anim : "";
    }
    Log::Info("_playerInfo::{0}", fighter.playerId);
    const auto monster = MonsterConfig::GetItem(fighter.playerId);
    return monster ? monster->anim : "";
}

}  // namespace

void ViewBattleTestPlayerInfo::OnCreate() {
    btnAddCard->onClick.Subscribe(this, &ViewBattleTestPlayerInfo::OnBtnAddCardClick);
    btnAddToken->onClick.Subscribe(this, &ViewBattleTestPlayerInfo::OnBtnAddTokenClick);
    btnAddEquip->onClick.Subscribe(this, &ViewBattleTestPlayerInfo::OnBtnAddEquipClick);
    isHeroToggle->onValueChanged.Subscribe(this, &ViewBattleTestPlayerInfo::OnHeroToggleChanged);

    const auto edits = [this](Handle<InputField> input, int PlayerInfo::*number) {
        // Looks up _playerInfo when the text changes, not now, so one subscription serves
        // whichever fighter was refreshed last. Text that is no number stores 0.
        input->onValueChanged.Subscribe(
            this, [this, input, number](const std::string&) { _playerInfo->*number = NumberIn(*input).value_or(0); });
    };
    edits(inputHP, &PlayerInfo::hp);
    edits(inputMP, &PlayerInfo::mp);
    edits(inputLevel, &PlayerInfo::level);
    edits(playerIdField, &PlayerInfo::playerId);
    // Subscribed after the handler that stores the id, because RefreshPlayer reads the stored
    // value to choose the figure.
    playerIdField->onValueChanged.Subscribe(this, [this](const std::string&) { RefreshPlayer(); });
}

void ViewBattleTestPlayerInfo::Refresh(PlayerInfo& playerInfo) {
    _playerInfo = &playerInfo;
    RefreshCardList();
    RefreshTokenList();
    RefreshEquipList();
    RefreshPlayer();
}

void ViewBattleTestPlayerInfo::RefreshPlayer() {
    isHeroToggle->SetIsOn(_playerInfo->isHero);
    // The level matters for heroes, so a monster hides its field but keeps the value.
    levelGroup->SetActive(_playerInfo->isHero);
    ShowNumber(*inputHP, _playerInfo->hp);
    ShowNumber(*inputMP, _playerInfo->mp);
    ShowNumber(*inputLevel, _playerInfo->level);
    // Writes the stored number back over what was typed, so an id entered as 007 turns into 7.
    ShowNumber(*playerIdField, _playerInfo->playerId);
    anim->Play(AnimationOf(*_playerInfo));
}

void ViewBattleTestPlayerInfo::RefreshCardList() {
    ShowCards(*listCard, _playerInfo->cardList, [this](int cardId) { OnCardClick(cardId); });
}

void ViewBattleTestPlayerInfo::RefreshEquipList() {
    ShowCards(*listEquip, _playerInfo->equipList, [this](int cardId) { OnEquipClick(cardId); });
}

void ViewBattleTestPlayerInfo::RefreshTokenList() {
    const auto show = [this](ViewBattleTestTokenItem& item, const TokenInfo& token) {
        item.Init(token.tokenId, token.tokenCount, [this](int tokenId) { OnTokenClick(tokenId); });
    };
    listToken->Show<ViewBattleTestTokenItem>(Known<TokenConfig>(_playerInfo->tokenList, &TokenInfo::tokenId), show);
}

void ViewBattleTestPlayerInfo::OnHeroToggleChanged(bool isOn) {
    // The id stays as it is and is now looked up in the other table, so the same number can show
    // another figure or none.
    _playerInfo->isHero = isOn;
    RefreshPlayer();
}

// At least one copy, a typed negative count too: an entry of fewer would put no card in the deck.
void ViewBattleTestPlayerInfo::OnBtnAddCardClick() {
    // A count of 3 gives 3 copies; an empty one or -2 gives 1.
    AddCard(_playerInfo->cardList, *inputCardId, std::max(NumberIn(*inputCardCount).value_or(1), 1));
    RefreshCardList();
}

void ViewBattleTestPlayerInfo::OnBtnAddEquipClick() {
    // An equip is entered with a count of 1, as it has no count field.
    AddCard(_playerInfo->equipList, *inputEquipId, 1);
    RefreshEquipList();
}

void ViewBattleTestPlayerInfo::OnBtnAddTokenClick() {
    // Unlike a card, a token needs a typed count, and 0 or a negative one is accepted.
    const auto tokenId = NumberIn(*inputTokenId);
    const auto count = NumberIn(*inputTokenCount);
    // A typed id without a row is ignored silently, so this probe logs nothing.
    if (!tokenId || !count || !TokenConfig::Find(*tokenId)) return;
    // A token that is already listed is not added to. To change its count, click it away and enter
    // it again.
    if (std::ranges::count(_playerInfo->tokenList, *tokenId, &TokenInfo::tokenId) > 0) return;
    _playerInfo->tokenList.push_back({*tokenId, *count});
    RefreshTokenList();
    inputTokenId->SetText("");
}

void ViewBattleTestPlayerInfo::OnCardClick(int cardId) {
    // Takes out the whole entry with its copies: one click on a card with a count of 3 removes all
    // three.
    RemoveFirst(_playerInfo->cardList, cardId, &CardInfo::cardId);
    RefreshCardList();
}

void ViewBattleTestPlayerInfo::OnEquipClick(int cardId) {
    RemoveFirst(_playerInfo->equipList, cardId, &CardInfo::cardId);
    RefreshEquipList();
}

void ViewBattleTestPlayerInfo::OnTokenClick(int tokenId) {
    // Goes by id and not by position, because the list on screen may leave out tokens that the
    // fighter still holds.
    RemoveFirst(_playerInfo->tokenList, tokenId, &TokenInfo::tokenId);
    RefreshTokenList();
}

void ViewBattleTestPlayerInfo::Describe(Schema& schema) const {
    BIND_FIELDS(btnAddCard, btnAddToken, btnAddEquip, listCard, listToken, listEquip, isHeroToggle, levelGroup, anim);
    BIND_FIELDS(inputCardId, inputCardCount, inputTokenId, inputTokenCount, inputEquipId);
    BIND_FIELDS(playerIdField, inputHP, inputMP, inputLevel);
}
