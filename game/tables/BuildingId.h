// The rows of BuildingConfig, by name.
#pragma once

namespace BuildingId {

constexpr int WitchCottage = 101;
constexpr int Greenhouse = 102;
constexpr int Bonfire = 103;
constexpr int Chapel = 104;
constexpr int Tavern = 105;
constexpr int JungleLodge = 106;
constexpr int Hideout = 107;
constexpr int Observatory = 108;
constexpr int Academy = 109;

}  // namespace BuildingId
