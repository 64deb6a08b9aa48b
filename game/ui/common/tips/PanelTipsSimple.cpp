#include "game/ui/common/tips/PanelTipsSimple.h"

#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

// The base goes first and takes the anchor; the title and text then follow as parameters 1 and 2,
// shown as given.
void PanelTipsSimple::OnOpen(const Params& param) {
    PanelTipsBase::OnOpen(param);
    textName->SetText(param.Get<std::string>(1));
    textDesc->SetText(param.Get<std::string>(2));
}

void PanelTipsSimple::Describe(Schema& schema) const {
    PanelTipsBase::Describe(schema);
    BIND_FIELDS(textName, textDesc);
}
