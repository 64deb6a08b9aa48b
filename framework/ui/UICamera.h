// The one view through which all screens are drawn; it turns screen points into points of the scene and back.
#pragma once

#include "framework/core/SingletonBehaviour.h"

namespace Framework::UI {

class UICamera : public SingletonBehaviour<UICamera> {
public:
    // The scene is flat and has a single view, so it is its own camera.
    const Scene& uiCamera() const { return Scene::inst(); }
};

}  // namespace Framework::UI

using Framework::UI::UICamera;
