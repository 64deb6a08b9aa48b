// What the overlays that announce a battle's result share: a mask for a defeat, a slide and a fanfare.
#pragma once

#include <functional>

#include "framework/ui/UIPanel.h"

class Label;
namespace battle {
class BattleResult;
}

class BattleOverlay : public UIPanel {
public:
    // Takes {BattleResult} and optionally {std::function<void()>}, which runs once the overlay has closed itself.
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

protected:
    const battle::BattleResult& result() const;
    void Announce();
    void FadeAway();
    void Finish();
    // Only a won adventure battle has a score to show.
    void ShowScore(Label& textScore) const;

private:
    Handle<Node> mask, root;
    std::function<void()> _callback;
};
