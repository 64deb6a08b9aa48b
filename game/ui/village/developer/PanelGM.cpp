/*
 * Logs a refusal and closes itself as soon as it opens.
 */
#include "game/ui/village/developer/PanelGM.h"

#include "platform/base/Log.h"

void PanelGM::OnOpen(const Params&) {
    Log::Info("不允许GM工具······");
    OnClose();
}
