/*
 * Plays the opening of a box as a timed routine and then hands the runes to PanelRuneGet. Begin
 * collects the rune ids and starts the routine from the top; the ids stay in `_ids` until the
 * routine reaches its end, so a restart halfway loses none of them.
 */
#include "game/ui/heroes/runeboxes/BoxLight.h"

#include "game/core/AudioManager.h"
#include "game/core/UIFrameAnim.h"
#include "game/ui/heroes/runeboxes/PanelRuneGet.h"
#include "platform/graphics/Material.h"
#include "platform/template/Schema.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"

namespace {

constexpr float kShakeSeconds = 0.5f, kShineSeconds = 0.5f, kBurstSeconds = 1;
constexpr int kFloodFrames = 30;
constexpr const char* kFlood = "_Lerp";

}  // namespace

void BoxLight::Begin(const std::vector<int>& ids, const std::string& iconPath) {
    // Two quick taps open two boxes; one reveal then shows the runes of both.
    _ids.insert(_ids.end(), ids.begin(), ids.end());
    if (!iconPath.empty()) icon->SetSprite(iconPath);
    SetActive(true);
    AudioManager::inst().Play("Open treasure box");
    StopAllRoutines();
    StartRoutine(Reveal());
}

Routine BoxLight::Reveal() {
    // The last reveal left the material almost fully flooded, so it is set back before the box
    // appears.
    icon->material()->SetFloat(kFlood, 0);
    ShowBox(true);
    animator->Play("Boxlight");
    co_await Seconds(kShakeSeconds);

    for (int frame = 0; frame < kFloodFrames; ++frame) {
        // The cast keeps the division from giving 0 on each pass. The value climbs from 0 to
        // 29/30, one step a frame, so the flood's duration depends on the frame rate.
        icon->material()->SetFloat(kFlood, static_cast<float>(frame) / kFloodFrames);
        co_await NextFrame();
    }
    co_await Seconds(kShineSeconds);

    ShowBox(false);
    anim->Play();
    co_await Seconds(kBurstSeconds);

    SetActive(false);
    // The exchange empties `_ids` as it passes them on, so the next reveal does not show these
    // runes again.
    PanelManager::inst().OpenPanel<PanelRuneGet>({std::exchange(_ids, {})});
}

void BoxLight::ShowBox(bool shown) {
    icon->SetActive(shown);
    animator->SetActive(shown);
    anim->SetActive(!shown);
}

void BoxLight::Describe(Schema& schema) const { BIND_FIELDS(icon, animator, anim); }
