/*
 * Hands copies of both strings to SetTip on creation, so later changes to the fields do not reach
 * the tip.
 */
#include "game/ui/common/tips/FixedTip.h"

#include "game/ui/common/tips/Tip.h"
#include "platform/template/Schema.h"

void FixedTip::OnCreate() { SetTip(node(), Tip::Simple(tipTitle, tipText)); }

void FixedTip::Describe(Schema& schema) const { BIND_VALUES(tipTitle, tipText); }
