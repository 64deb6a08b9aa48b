// Applies battle events as the battle screen does, quirks included, and fails the test for one that it would skip.
#pragma once

#include <set>
#include <string>

#include "protocol/battle.pb.h"

class Mirror {
public:
    explicit Mirror(battle::BattleInfo snapshot);

    void Apply(const battle::BattleEvent& event);

    // Empty when the data, and the views of the central row, show what the server holds.
    std::string DifferencesFrom(const battle::BattleInfo& server) const;
    const battle::BattleInfo& info() const { return _info; }
    const std::set<int>& typesSeen() const { return _typesSeen; }

private:
    using Card = battle::BattleHandCard;
    void ApplyToFighter(const battle::BattleEvent& event, battle::BattlePlayer& player);
    void ApplyToSide(const battle::BattleEvent& event, battle::BattlePlayer& player);
    void ApplyToRow(const battle::BattleEvent& event);
    void EnterRow(const Card& card);
    Card LeaveRow(int guid);

    battle::BattleInfo _info;
    google::protobuf::RepeatedPtrField<Card> _rowViews;
    std::set<int> _typesSeen;
};
