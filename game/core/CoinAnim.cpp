/*
 * Play runs the burst for 1.3 seconds, then FlyToTarget sends the children to the target and hides
 * the node. Each coin draws its own flight time from 0.3 to 0.6 seconds, so they arrive apart.
 */
#include "game/core/CoinAnim.h"

#include <random>

#include "platform/template/Schema.h"
#include "platform/time/Tween.h"
#include "platform/ui/Animator.h"

namespace {

constexpr float kBurstTime = 1.3f, kShortestFlight = 0.3f, kLongestFlight = 0.6f;

float FlightTime() {
    static std::minstd_rand dice;
    return std::uniform_real_distribution(kShortestFlight, kLongestFlight)(dice);
}

}  // namespace

void CoinAnim::OnCreate() {
    if (!anim) anim = node().Get<Animator>();
}

void CoinAnim::Play() {
    SetActive(true);
    Tween::KillUnder(node());  // coins still flying from the last play would otherwise fight the burst for their place
    anim->SetEnabled(true);
    anim->Play("CoinAnim");
    StartRoutine(FlyToTarget());
}

Routine CoinAnim::FlyToTarget() {
    co_await Seconds(kBurstTime);
    anim->SetEnabled(false);
    for (Node* coin : node().children()) Tween::MoveWorld(*coin, target->worldPosition(), FlightTime());
    // The longest possible flight covers every coin: one that drew 0.4 seconds has already arrived
    // 0.2 seconds earlier.
    co_await Seconds(kLongestFlight);
    SetActive(false);
}

void CoinAnim::Describe(Schema& schema) const { BIND_OPTIONAL_FIELDS(target, anim); }
