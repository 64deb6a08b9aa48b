// How far a player has come towards a locked card.
#pragma once

struct CardlockConfigItem;

struct CardLock {
    // What the player has done with the lock's hero.
    struct Deeds {
        int missions = 0;
        int damageLevel = 0;
        int healthLevel = 0;
    };

    // Measures the deeds by the row's first condition above 0.
    static CardLock Of(const CardlockConfigItem& row, const Deeds& deeds);

    // A lock without a condition never opens by itself.
    bool HasCondition() const { return threshold > 0; }
    bool IsMet() const { return HasCondition() && progress >= threshold; }

    int progress = 0;
    int threshold = 0;
};
