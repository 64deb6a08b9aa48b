/*
 * Turns the rows of the effect table into steps that can be run, filed by source kind, id and
 * trigger. Current parses the table when its loaded contents have changed and otherwise hands out
 * the same book; StepsOf then only looks up. A faulty row raises invalid_argument, which is caught
 * row by row, so the others still load.
 */
#include "server/battle/EffectBook.h"

#include <stdexcept>

#include "platform/base/Log.h"
#include "server/battle/Actions.h"
#include "server/battle/BattleEffectConfig.h"

namespace Server::Combat {
namespace {

const std::map<std::string_view, SourceKind> kSources = {
    {"card", SourceKind::Card}, {"token", SourceKind::Token}, {"skill", SourceKind::Skill}, {"rune", SourceKind::Rune}};

const std::map<std::string_view, Trigger> kTriggers = {
    {"play", Trigger::Play},
    {"chosen", Trigger::Chosen},
    {"battleStart", Trigger::BattleStart},
    {"turnStart", Trigger::TurnStart},
    {"turnEnd", Trigger::TurnEnd},
    {"cardPlayed", Trigger::CardPlayed},
    {"dealing", Trigger::Dealing},
    {"taking", Trigger::Taking},
    {"guard", Trigger::Guard},
    {"hit", Trigger::Hit},
    {"hurt", Trigger::Hurt},
    {"healed", Trigger::Healed},
    {"dying", Trigger::Dying},
    {"gained", Trigger::Gained},
    {"lost", Trigger::Lost},
    {"worth", Trigger::Worth},
};

// The words that the table may use. A target missing here makes its row fail, so a new Target
// needs an entry as well.
const std::map<std::string_view, Target> kTargets = {
    {"self", Target::Self},
    {"foe", Target::Foe},
    {"this", Target::This},
    {"chosen", Target::Chosen},
    {"made", Target::Made},
    {"lastPlayed", Target::LastPlayed},
    {"hand", Target::Hand},
    {"curses", Target::Curses},
    {"equips", Target::Equips},
    {"randomEquip", Target::RandomEquip},
    {"foeRandomHand", Target::FoeRandomHand},
    {"foeRandomEquip", Target::FoeRandomEquip},
};

// Also serves the action tables, so an unknown action is reported like any other unknown word.
template <class Meaning>
Meaning LookUp(const std::map<std::string_view, Meaning>& words, const std::string& word) {
    const auto found = words.find(word);
    if (found == words.end()) throw std::invalid_argument(Format("unknown word \"{0}\"", word));
    return found->second;
}

Step ParseStep(const BattleEffectConfigItem& row) {
    const Target target = LookUp(kTargets, row.target);
    const bool onFighter = target == Target::Self || target == Target::Foe;
    // The target decides which set of actions the word is sought in, so a card action aimed at a
    // fighter is rejected unless the fighters have one of that name.
    const ActionRule rule = LookUp(onFighter ? FighterActions() : CardActions(), row.action);
    if (row.what.size() < rule.idsNeeded) throw std::invalid_argument("too few ids");
    return {Condition(row.condition), rule.action, target, Formula(row.amount), Formula(row.times), row.what};
}

}  // namespace

std::shared_ptr<const EffectBook> EffectBook::Current() {
    static std::shared_ptr<const TableStore::Contents> parsedRows;
    static std::shared_ptr<const EffectBook> current;
    // Taken before parsing, so if the table is replaced meanwhile, the next call sees a difference
    // and parses again. Holding on to the old contents also keeps their address from being reused,
    // which the comparison depends on.
    auto rows = BattleEffectConfig::store().contents();
    if (current && rows == parsedRows) return current;

    const auto book = std::make_shared<EffectBook>();
    for (const auto row : BattleEffectConfig::list()) {
        try {
            const std::tuple key(LookUp(kSources, row->source), row->sourceId, LookUp(kTriggers, row->when));
            // Appending keeps the rows of one key in table order. If ParseStep fails, an empty
            // list may stay behind, which StepsOf reports just like a missing one.
            book->_steps[key].push_back(ParseStep(*row));
        } catch (const std::invalid_argument& fault) {
            Log::Error("BattleEffectConfig row {0}: {1}", row->id, fault.what());
        }
    }
    parsedRows = std::move(rows);
    return current = book;
}

// The span points into the book, so the caller must keep the book alive while using it.
std::span<const Step> EffectBook::StepsOf(SourceKind kind, int id, Trigger trigger) const {
    const auto found = _steps.find({kind, id, trigger});
    return found == _steps.end() ? std::span<const Step>() : found->second;
}

}  // namespace Server::Combat
