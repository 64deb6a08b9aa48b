// The rows of the text table that the map's code uses.
#pragma once

namespace MapText {
enum Id {
    AreaAndFloor = 1720,
    AbilityHasNoEffect = 1733,
    HealthTip = 1735,
    CoinChange = 1750,
    HealthChange = 1751,
    MaxHealthChange = 1752,
    ManaChange = 1753,
    ExperienceChange = 1754,
    EquipmentSlotChange = 1755,
    ItemSlotChange = 1756,
};
}
