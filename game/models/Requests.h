// What the models' requests have in common.
#pragma once

#include "game/tables/Text.h"

// A guard: false, after a toast that says why, when the condition does not hold.
[[nodiscard]] bool Require(bool condition, Text::Id refusal);

// The toast for a request whose answer is not awaited. Without a connection there is nothing to confirm.
void ConfirmSent(Text::Id text);

void PlayPurchaseSound();
