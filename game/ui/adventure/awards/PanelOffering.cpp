/*
 * Shows the offerings and runs a roulette over the unlocked ones. The result is known from the
 * start: OnOpen passes the drawn id to Roulette, whose random steps are only for show, and
 * ShowResult then lights the drawn item. Closing the panel leads back to the award panel if a
 * choice still waits.
 */
#include "game/ui/adventure/awards/PanelOffering.h"

#include <random>

#include "game/core/AudioManager.h"
#include "game/models/ModelAdventure.h"
#include "game/tables/Text.h"
#include "game/ui/adventure/awards/PanelUpgradeAward.h"
#include "game/ui/adventure/awards/UIViewOfferingItem.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

namespace {

// It gathers speed, spins and slows down.
constexpr float kStepSeconds[] = {0.7f, 0.5f, 0.3f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f,
                                  0.1f, 0.1f, 0.1f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f};

}  // namespace

void PanelOffering::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    PanelManager::inst().ClosePanel<PanelUpgradeAward>();
    // A spin left from an earlier opening would go on over the refilled list.
    StopAllRoutines();
    finish->SetActive(false);
    _animList.clear();
    itemList->Show<UIViewOfferingItem>(XianjiConfig::list(), [this](UIViewOfferingItem& item, XianjiConfig::Row row) {
        // Asked before Init, which is given the row by move.
        const bool isUnlock = ModelAdventure::inst().IsOfferingUnlock(*row);
        item.Init(std::move(row), isUnlock);
        if (isUnlock) _animList.emplace_back(item);
    });
    StartRoutine(Roulette(param.Get<int>(0)));
    AudioManager::inst().Play("XianJi");
}

void PanelOffering::OnClose() {
    UIPanel::OnClose();
    // When every screen closes, the run's map is being left, and the award must not follow the player out.
    if (!PanelManager::inst().closingAll()) PanelUpgradeAward::OpenIfPending();
}

Routine PanelOffering::Roulette(int offeringId) {
    // Besides having nothing to light, an empty list would make size() - 1 wrap round to a huge
    // index.
    if (_animList.empty()) co_return;
    std::minstd_rand dice(std::random_device{}());
    std::uniform_int_distribution<size_t> anyItem(0, _animList.size() - 1);
    // The 17 steps last 3.9 seconds: 1.5 to gather speed, 1.0 spinning and 1.4 slowing down.
    for (const float seconds : kStepSeconds) {
        Highlight(_animList[anyItem(dice)]);
        co_await Seconds(seconds);
    }
    ShowResult(offeringId);
}

void PanelOffering::ShowResult(int offeringId) {
    const auto drawn = std::ranges::find(_animList, offeringId, [](const auto& item) { return item->cfg->id; });
    // An id that is not among the unlocked items leaves the result hidden.
    if (drawn == _animList.end()) return;
    Highlight(*drawn);
    textOffering->SetText(Text::Get(Text::OfferingResult, _current->cfg->effect));
    finish->SetActive(true);
}

void PanelOffering::Highlight(Handle<UIViewOfferingItem> item) {
    // Keeps at most one item lit by the roulette.
    if (_current) _current->Select(false);
    _current = std::move(item);
    _current->Select(true);
    AudioManager::inst().Play("XianJiItem");
}

void PanelOffering::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(itemList, finish, textOffering);
}
