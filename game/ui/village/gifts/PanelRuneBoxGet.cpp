/*
 * Confirms either a daily sign-in reward or a box, as the third parameter tells. OnOpen keeps that
 * choice in isRune, and clickConfirm branches on it: a sign-in is sent to the player model here,
 * while a box just gets a toast. Watching the advert leads to the same confirmation with the
 * doubled factor.
 */
#include "game/ui/village/gifts/PanelRuneBoxGet.h"

#include "game/core/ModelMessage.h"
#include "game/models/ModelPlayer.h"
#include "game/tables/GameConst.h"
#include "game/tables/PackConfig.h"
#include "game/tables/Text.h"
#include "game/ui/common/Labels.h"
#include "game/ui/common/icons/Reward.h"
#include "platform/base/Log.h"
#include "platform/template/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "protocol/Codes.h"

void PanelRuneBoxGet::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    const int id = param.Get<int>(0);
    isRune = param.Get<bool>(2);
    // Without a phone's advert service the advert button could never pay out.
    advTip->SetActive(!isRune && VelmoraSDK::available());
    if (isRune) {
        const auto pack = PackConfig::GetItem(id);
        if (!pack) return;
        icon->SetSprite(pack->pictureLibao);
    } else {
        // An id other than Diamond falls back to the gold picture.
        icon->SetSprite(CoinSpritePath(id == GameConst::Coin::Diamond ? id : GameConst::Coin::Gold));
    }
    textCount->SetText(CountText(param.Get<int>(1)));
}

// `doub` is the reward factor handed on with the sign-in; for a box it has no effect.
void PanelRuneBoxGet::clickConfirm(int doub) {
    if (isRune) {
        ShowToast(Text::RuneBoxStored);
    } else {
        ModelPlayer::inst().C2SSignIn(doub);
        Log::Info("请求签到····");
    }
    OnClose();
}

void PanelRuneBoxGet::OnAdvertReward() { clickConfirm(RewardFactor::Doubled); }

// Does not confirm by itself: the sign-in is sent once OnAdvertReward comes back.
void PanelRuneBoxGet::openAdvertise() {
    VelmoraSDK::inst().afEvent("iaa_2xsign_click");
    VelmoraSDK::inst().openAdvertise("PanelRuneBoxGet");
}

void PanelRuneBoxGet::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(icon, textCount, advTip);
    BIND_ACTIONS(clickConfirm, openAdvertise);
}
