/*
 * Turns the texts of the effect table into terms and factors once, so that they can be worked out
 * many times without parsing. A formula is split at its signs into terms and each term at * into
 * factors; evaluation multiplies the factors, adds the terms and asks the caller's reader for
 * whatever is not a plain number. A condition is split at & into comparisons, each with a formula
 * on both sides. Malformed text throws while the object is being built.
 */
#include "server/battle/Formula.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace Server::Combat {
namespace {

const std::map<std::string_view, Quantity> kNames = {
    {"stacks", Quantity::Stacks},       {"hp", Quantity::Hp},
    {"hpMax", Quantity::HpMax},         {"foeHp", Quantity::FoeHp},
    {"foeHpMax", Quantity::FoeHpMax},   {"mana", Quantity::Mana},
    {"hand", Quantity::Hand},           {"curses", Quantity::Curses},
    {"foeCurses", Quantity::FoeCurses}, {"equips", Quantity::Equips},
    {"melodies", Quantity::Melodies},   {"played", Quantity::Played},
    {"dealt", Quantity::Dealt},         {"amount", Quantity::Amount},
    {"element", Quantity::Element},     {"type", Quantity::Type},
    {"race", Quantity::Race},           {"chance", Quantity::Chance},
};

// What stands before a number; the last matches anything.
constexpr std::pair<std::string_view, Quantity> kPrefixes[] = {
    {"token.", Quantity::Token}, {"foeToken.", Quantity::FoeToken}, {"v", Quantity::Value}, {"", Quantity::Number}};

}  // namespace

Formula::Formula(std::string_view text) {
    while (!text.empty()) {
        std::vector<Factor>& term = _terms.emplace_back();
        // A minus becomes a factor of -1, so "5-2*hp" is kept as the terms 5 and -1*2*hp, and
        // evaluation only has to add.
        if (text.front() == '-') term.push_back({Quantity::Number, -1});
        if (text.front() == '-' || text.front() == '+') text.remove_prefix(1);
        const size_t end = std::min(text.find_first_of("+-"), text.size());
        // Catches a doubled sign as in "2--1" and a trailing one as in "3+".
        if (end == 0) throw std::invalid_argument("a sign without a term");
        for (std::string_view factor : SplitAt(text.substr(0, end), '*')) term.push_back(ParseFactor(factor));
        text.remove_prefix(end);
    }
}

Formula::Factor Formula::ParseFactor(std::string_view text) {
    if (const auto named = kNames.find(text); named != kNames.end()) return {named->second};

    // The empty prefix matches every text, so the search always finds an entry. The number must
    // then fill the whole rest: "token." and "v1x" both throw.
    const auto& [prefix, quantity] =
        *std::ranges::find_if(kPrefixes, [text](const auto& entry) { return text.starts_with(entry.first); });
    Factor factor{quantity};
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data() + prefix.size(), last, factor.number);
    if (error != std::errc() || end != last) throw std::invalid_argument(Format("unknown quantity \"{0}\"", text));
    return factor;
}

double Formula::Evaluate(const QuantityReader& read) const {
    double sum = 0;
    for (const std::vector<Factor>& term : _terms) {
        double product = 1;
        for (const auto& [quantity, number] : term)
            product *= quantity == Quantity::Number ? number : read(quantity, static_cast<int>(number));
        sum += product;
    }
    return sum;
}

Condition::Condition(std::string_view text) {
    if (text.empty()) return;
    for (std::string_view part : SplitAt(text, '&')) {
        // Only the first sign splits the part. In "hp>=5" the right side becomes "=5", which is no
        // formula and throws.
        const size_t at = part.find_first_of("<>=");
        if (at == part.npos) throw std::invalid_argument(Format("\"{0}\" compares nothing", part));
        _comparisons.push_back({Formula(part.substr(0, at)), part[at], Formula(part.substr(at + 1))});
    }
}

bool Condition::Holds(const QuantityReader& read) const {
    // Stops at the first comparison that fails, so a "chance" further right is rolled only when
    // those before it hold.
    return std::ranges::all_of(_comparisons, [&read](const Comparison& comparison) {
        const double left = comparison.left.Evaluate(read);
        const double right = comparison.right.Evaluate(read);
        return comparison.sign == '<' ? left < right : comparison.sign == '>' ? left > right : left == right;
    });
}

}  // namespace Server::Combat
