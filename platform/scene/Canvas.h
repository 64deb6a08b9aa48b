// Gives a node and all below it a drawing order of their own and, at the scene's root, a scale.
#pragma once

#include "platform/scene/Component.h"

class Canvas : public Component {
public:
    // The scale at which the whole reference screen fits the window.
    static constexpr float kFitWhole = -1;

    // Higher orders are drawn above lower ones and get the pointer first.
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);
    // Off: the canvas is drawn in its place in the tree.
    bool overrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrides);

    // 0 scales with the window's width, 1 with its height, values between with both; or kFitWhole.
    float matchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);

    void Describe(Schema& schema) const override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    friend class Scene;
    void FitToScreen();

    int _sortingOrder = 0;
    bool _overrideSorting = true;
    float _match = kFitWhole;
};
