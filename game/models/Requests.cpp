/*
 * Gives the models' requests their shared feedback: toasts for refusals and confirmations, and the
 * sound of a purchase.
 */
#include "game/models/Requests.h"

#include "game/core/AudioManager.h"
#include "game/core/ModelMessage.h"

bool Require(bool condition, Text::Id refusal) {
    if (!condition) ShowToast(refusal);
    return condition;
}

void ConfirmSent(Text::Id text) {
    if (NetworkManager::inst().connected()) ShowToast(text);
}

void PlayPurchaseSound() { AudioManager::inst().Play("gold"); }
