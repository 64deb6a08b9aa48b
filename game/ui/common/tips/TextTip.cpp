/*
 * Passes its bound string to SetTip on creation, so the template must have set it by then.
 */
#include "game/ui/common/tips/TextTip.h"

#include "game/ui/common/tips/Tip.h"
#include "platform/template/Schema.h"

void TextTip::OnCreate() { SetTip(node(), Tip::String(tip)); }

void TextTip::Describe(Schema& schema) const { BIND_VALUES(tip); }
