/*
 * Turns a lock's row into progress and threshold; with heroWin 3 and heroDmglevel 5, only missions
 * against 3 count.
 */
#include "game/rules/CardLock.h"

#include "game/tables/CardlockConfig.h"

CardLock CardLock::Of(const CardlockConfigItem& row, const Deeds& deeds) {
    if (row.heroWin > 0) return {deeds.missions, row.heroWin};
    if (row.heroDmglevel > 0) return {deeds.damageLevel, row.heroDmglevel};
    if (row.heroHplevel > 0) return {deeds.healthLevel, row.heroHplevel};
    return {};
}
