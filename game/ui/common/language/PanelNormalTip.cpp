/*
 * Keeps the language code it was opened with and asks the question; nothing changes until
 * onConfirm stores the code, reloads the configuration and closes the panel.
 */
#include "game/ui/common/language/PanelNormalTip.h"

#include "game/core/LanguageLoader.h"
#include "game/tables/Text.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

void PanelNormalTip::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    lang = param.Get<std::string>(0);
    tip->SetText(Text::Get(Text::ConfirmLanguageSwitch));
}

void PanelNormalTip::onConfirm() {
    auto& language = LanguageLoader::inst();
    // Set first, so that the new code is in place when LoadConfig runs.
    language.Current_Lan = lang;
    Log::Info("切换语言版本：{0}", lang);
    language.LoadConfig();
    OnClose();
}

void PanelNormalTip::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(tip);
    BIND_ACTIONS(onConfirm);
}
