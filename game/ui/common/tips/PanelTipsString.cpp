/*
 * Shows the string in parameter 1 as it is, with no table lookup and so no early close.
 */
#include "game/ui/common/tips/PanelTipsString.h"

#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

void PanelTipsString::OnOpen(const Params& param) {
    PanelTipsBase::OnOpen(param);
    textConent->SetText(param.Get<std::string>(1));
}

void PanelTipsString::Describe(Schema& schema) const {
    PanelTipsBase::Describe(schema);
    BIND_FIELDS(textConent);
}
