/*
 * Shows a battle token's row and closes as soon as the pointer is no longer held, on top of the
 * base's own check that the anchor is still there.
 */
#include "game/ui/common/tips/PanelTipsToken.h"

#include "game/tables/Text.h"
#include "game/tables/TokenConfig.h"
#include "game/tables/ValueText.h"
#include "platform/scene/Pointer.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

void PanelTipsToken::OnOpen(const Params& param) {
    PanelTipsBase::OnOpen(param);
    const auto token = TokenConfig::GetItem(param.Get<int>(1));
    if (!token) return OnClose();
    _cacheParamList = EffectValueTexts(token->Var);

    textName->SetText(token->name);
    textDesc->SetText(FormatList(token->desc, _cacheParamList));
    // Exactly 1 counts as a feature; other values read as a status.
    textToken->SetText(Text::Get(token->isFeature == 1 ? Text::TokenIsFeature : Text::TokenIsStatus));
}

void PanelTipsToken::OnUpdate(float deltaTime) {
    // Returning here skips the base's check, so one update does not ask to close twice.
    if (!Pointer::inst().held()) return OnClose();
    PanelTipsBase::OnUpdate(deltaTime);
}

void PanelTipsToken::Describe(Schema& schema) const {
    PanelTipsBase::Describe(schema);
    BIND_FIELDS(textName, textDesc, textToken);
}
