/*
 * Finds or adds a canvas on creation and, at start, if that canvas overrides sorting, places it
 * one above the canvas found from its parent upwards: 20 gives 21.
 */
#include "framework/ui/UISubCanvas.h"

#include "platform/scene/Canvas.h"
#include "platform/scene/Node.h"

namespace Framework::UI {

void UISubCanvas::OnCreate() { _canvas = node().GetOrAdd<Canvas>(); }

void UISubCanvas::OnStart() {
    const Canvas* above = node().parent()->GetInParents<Canvas>();
    if (above && _canvas->overrideSorting()) _canvas->SetSortingOrder(above->sortingOrder() + 1);
}

}  // namespace Framework::UI
