/*
 * Moves the target to a clicked point and logs both that point and the target's resulting screen
 * position.
 */
#include "framework/ui/Test.h"

#include "platform/scene/Canvas.h"
#include "platform/template/Schema.h"

namespace Framework::UI {

void Test::OnPointerClick(const PointerEvent& event) {
    Log::Info("test ({0}, {1})", event.position.x, event.position.y);
    // Local x is shifted left by half the width: 300 with a width of 100 gives 250.
    target->SetLocalPosition(target->parent()->ScreenToLocal(event.position) - Vec2(target->width() / 2, 0));
    const Vec2 onScreen = target->LocalToScreen({0, 0});
    Log::Info("s1 ({0}, {1})", onScreen.x, onScreen.y);
}

void Test::Describe(Schema& schema) const {
    BIND_OPTIONAL_FIELDS(canvas);
    BIND_FIELDS(target);
}

}  // namespace Framework::UI
