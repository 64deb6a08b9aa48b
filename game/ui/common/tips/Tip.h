// A tip on a control in one line: it shows on hover on the desktop and on a held finger on a phone.
//
//     SetTip(*btnRune, Tip::Rune(stone.id(), stone.level()));
//     SetTip(*hpBar, [this] { return Tip::String(Format("{0}/{1}", _hp, _hpMax)); });
#pragma once

#include <functional>
#include <string>

#include "framework/core/Params.h"
#include "platform/scene/Component.h"

namespace battle {
class BattlePlayer;
}

// Which popup to open and what to tell it. The default is no tip.
struct Tip {
    static Tip Simple(std::string title, std::string text);
    static Tip String(std::string text);
    // No tip for a currency without a row.
    static Tip Coin(int coinId);
    static Tip Item(int itemId);
    static Tip Rune(int runeId, int level);
    static Tip Skill(int skillId);
    static Tip Ability(int abilityId);
    static Tip Area(int areaId);
    static Tip Gold();
    static Tip Score();
    static Tip DungeonRule();
    static Tip BattleHero(const battle::BattlePlayer& side);
    static Tip BattleMonster(const battle::BattlePlayer& side, int heroLevel);

    std::string popup;
    std::function<Params(Node& anchor)> params;
};

// Gives the control a TipsTrigger and a ToolTip if it lacks them, and replaces the tip that it was given before.
void SetTip(Node& control, Tip tip);
// `ask` runs each time that the tip is about to show.
void SetTip(Node& control, std::function<Tip()> ask);

template <class Source = Tip>
void SetTip(const Component& control, Source source) {
    SetTip(control.node(), std::move(source));
}
