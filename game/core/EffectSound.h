// The sound that belongs to an effect: it plays whenever the effect appears.
#pragma once

#include <string>

#include "platform/scene/Component.h"

class EffectSound : public Component {
public:
    void Describe(Schema& schema) const override;

protected:
    void OnEnable() override;

private:
    std::string audioName;
};
