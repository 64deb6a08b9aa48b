// What a sensible, unambitious player does next on the map of a run. Tests send the move as a request, or click it.
#pragma once

#include <memory>

#include "protocol/ProtoId.h"
#include "protocol/adventure.pb.h"

struct RunMove {
    enum class Kind { TakeAward, PutInSlot, TakeOffer, Upgrade, Remove, DoOption, UseAbility };

    Kind kind;
    int cellGuid = 0;
    // A card's id; for TakeOffer the offer's guid, and for DoOption the option's position.
    int value = 0;
};

// Throws when the map offers nothing to do.
RunMove SensibleMove(const adventure::AdventureInfo& run);
// The request that makes the move.
std::unique_ptr<Message> RequestFor(const RunMove& move);
