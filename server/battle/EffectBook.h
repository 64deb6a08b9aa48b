// The effect table, parsed and indexed by who acts and when.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <tuple>
#include <vector>

#include "server/battle/Formula.h"

namespace Server::Combat {

class Effects;
struct Performance;

enum class SourceKind { Card, Token, Skill, Rune };

enum class Trigger {
    Play,
    Chosen,
    BattleStart,
    TurnStart,
    TurnEnd,
    CardPlayed,
    Dealing,
    Taking,
    Guard,
    Hit,
    Hurt,
    Healed,
    Dying,
    Gained,
    Lost,
    Worth,
};

enum class Target {
    Self,
    Foe,
    This,
    Chosen,
    Made,
    LastPlayed,
    Hand,
    Curses,
    Equips,
    RandomEquip,
    FoeRandomHand,
    FoeRandomEquip,
};

struct Step;
using Action = void (*)(Effects&, Performance&, const Step&);

struct Step {
    Condition condition;
    Action action = nullptr;
    Target target = Target::Self;
    Formula amount;
    Formula times;  // once when empty
    std::vector<int> what;
};

class EffectBook {
public:
    // The book of the table as it is loaded now. Rows that do not parse are logged and left out.
    static std::shared_ptr<const EffectBook> Current();

    // In file order.
    std::span<const Step> StepsOf(SourceKind kind, int id, Trigger trigger) const;

private:
    std::map<std::tuple<SourceKind, int, Trigger>, std::vector<Step>> _steps;
};

}  // namespace Server::Combat
