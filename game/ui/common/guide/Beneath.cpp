/*
 * Hit-tests a point, first pulled onto the spotlight's target if the layer has one, and drops the
 * tutorial's own nodes.
 */
#include "game/ui/common/guide/Beneath.h"

#include "framework/ui/UIPanel.h"
#include "game/ui/common/guide/UIGuideSpotlight.h"
#include "game/ui/common/guide/UIGuideStep.h"
#include "platform/scene/Pointer.h"

std::vector<Handle<Node>> HitsBeneath(const Node& layer, Vec2 point) {
    if (const auto* spotlight = layer.Get<UIGuideSpotlight>()) point = spotlight->NearestOnTarget(point);
    std::vector<Handle<Node>> hits;
    for (Node* hit : Pointer::HitAll(point)) {
        if (hit->IsWithin(layer) || hit->GetInParents<UIGuideStep>()) continue;
        // The first hit kept sets the screen; a hit from another one ends the search.
        if (!hits.empty() && hit->GetInParents<UIPanel>() != hits[0]->GetInParents<UIPanel>()) break;
        hits.emplace_back(hit);
    }
    return hits;
}
