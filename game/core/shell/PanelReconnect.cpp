/*
 * Adds up frame times and calls ReturnLogin once the sum passes kPatience.
 */
#include "game/core/shell/PanelReconnect.h"

#include "game/core/ModelLogin.h"

namespace {

constexpr float kPatience = 20;

}  // namespace

void PanelReconnect::OnUpdate(float deltaTime) {
    _time += deltaTime;
    if (_time > kPatience) ModelLogin::inst().ReturnLogin();
}
