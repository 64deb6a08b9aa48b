/*
 * Keeps a clock running between the server's time messages: each one sets serverTime, and Update
 * adds a second for every second of frame time. Apart from that, a routine started in Init sends a
 * heartbeat each minute while connected.
 */
#include "game/core/ModelSystem.h"

#include <algorithm>

#include "game/core/VelmoraSDK.h"
#include "protocol/player.pb.h"
#include "protocol/system.pb.h"

namespace {

constexpr float kHeartbeatInterval = 60;

std::string TwoDigits(int64_t number) { return (number < 10 ? "0" : "") + std::to_string(number); }

}  // namespace

void ModelSystem::Init() {
    Listen(&ModelSystem::S2CServerTime);
    Routines::Start(*this, Heartbeat());
}

void ModelSystem::Update(float deltaTime) {
    accTime += deltaTime;
    if (accTime < 1) return;
    // Subtracting keeps the remainder: 2.5 leaves 1.5, so the next frame ticks too.
    accTime -= 1;
    if (serverTime < DateTime::kLatestTime) ++serverTime;
    onSecond.Raise();
}

std::string ModelSystem::FormatTime(int64_t seconds) {
    // Negative input counts as 0; 90061, a day and 3661 seconds, gives "01:01:01".
    const int64_t ofDay = std::max<int64_t>(seconds, 0) % DateTime::kSecondsPerDay;
    return Format("{0}:{1}:{2}", TwoDigits(ofDay / DateTime::kSecondsPerHour),
                  TwoDigits(ofDay % DateTime::kSecondsPerHour / DateTime::kSecondsPerMinute),
                  TwoDigits(ofDay % DateTime::kSecondsPerMinute));
}

// Within the calendar, and never before 1970: the screens subtract it from the times that they are sent.
void ModelSystem::S2CServerTime(const system_::S2CServerTime& msg) {
    serverTime = std::clamp<int64_t>(msg.time(), 0, DateTime::kLatestTime);
}

Routine ModelSystem::Heartbeat() {
    for (;;) {
        if (connected()) {
            Send<player::C2SHeartbeat>();
            VelmoraSDK::inst().afEvent("act_gametime");
        }
        co_await Seconds(kHeartbeatInterval);
    }
}
