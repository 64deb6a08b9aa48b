/*
 * Redeems the typed code, trying the gifts of the Code type by name before asking the server about
 * the text itself.
 */
#include "game/ui/village/shop/PanelExchange.h"

#include "game/core/ModelMessage.h"
#include "game/models/ModelPlayer.h"
#include "game/tables/Gift.h"
#include "game/tables/Text.h"
#include "platform/storage/Application.h"
#include "platform/template/Schema.h"
#include "platform/ui/InputField.h"
#include "protocol/Codes.h"

void PanelExchange::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    // On a phone, focus would usually bring up the on-screen keyboard at once.
    if (!Application::isMobile()) input->Focus();
}

void PanelExchange::OnBtnExchangeClick() {
    ModelPlayer& player = ModelPlayer::inst();
    for (const auto& gift : player.getTypeList(Gift::Code)) {
        if (gift->name != input->text()) continue;
        // The first gift with exactly this name decides: if it was already taken, a toast ends the
        // matter and no request is sent.
        if (player.isGiftGet(gift->id)) return ShowToast(Text::CodeAlreadyUsed);
        return player.C2SGetGiftRewards(gift->id, 0, RewardFactor::Plain);
    }
    player.C2SGetGiftWithCode(input->text());
}

void PanelExchange::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(input);
    BIND_ACTIONS(OnBtnExchangeClick);
}
