/*
 * Registers the component groups in a fixed order: platform, framework, the components of
 * game/core, the shell's panels, then the groups of game/ui. A component class of the core or the
 * shell has to be named in one of the two lists here, while the rest is left to the functions that
 * are called.
 */
#include "game/core/shell/Register.h"

#include "framework/ui/Register.h"
#include "game/core/AnimationPlayer.h"
#include "game/core/AudioButton.h"
#include "game/core/BuffAnim.h"
#include "game/core/CoinAnim.h"
#include "game/core/EffectPlayer.h"
#include "game/core/EffectSound.h"
#include "game/core/PageAnim.h"
#include "game/core/shell/PanelLoading.h"
#include "game/core/shell/PanelLogin.h"
#include "game/core/shell/PanelNetHoldOn.h"
#include "game/core/shell/PanelReconnect.h"
#include "game/core/shell/PanelUserAgreement.h"
#include "game/ui/adventure/Register.h"
#include "game/ui/battle/Register.h"
#include "game/ui/common/Register.h"
#include "game/ui/heroes/Register.h"
#include "game/ui/village/Register.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/ui/Register.h"

void RegisterAllComponents() {
    RegisterPlatformComponents();
    RegisterFrameworkComponents();
    RegisterComponents<AnimationPlayer, AudioButton, BuffAnim, CoinAnim, EffectPlayer, EffectSound, PageAnim,
                       UIFrameAnim>();
    // Panels without code of their own are listed too, since each is a separate type to OpenPanel.
    RegisterComponents<PanelLoading, PanelLogin, PanelNetHoldOn, PanelReconnect, PanelUserAgreement>();
    RegisterCommonComponents();
    RegisterBattleComponents();
    RegisterAdventureComponents();
    RegisterHeroesComponents();
    RegisterVillageComponents();
}
