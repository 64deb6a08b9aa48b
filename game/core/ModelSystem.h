// The server's clock as the client knows it, and the heartbeat.
#pragma once

#include <cstdint>
#include <string>

#include "game/core/DateTime.h"
#include "game/core/ModelBase.h"
#include "platform/time/Routine.h"

namespace system_ {
class S2CServerTime;
}

class ModelSystem : public ModelBase<ModelSystem> {
public:
    // Seconds since 1970-01-01 00:00 UTC; 0 until the server has told.
    int64_t serverTime = 0;
    // Raised whenever the clock ticks. It outlasts the model, as other models subscribe before this one is renewed.
    static inline Event<> onSecond;

    void Init() override;
    // Ticks at most once; the rest of a long frame is paid out in the frames that follow.
    void Update(float deltaTime);
    // Real time that the frames do not count, such as a stall, has still passed on the server.
    void AddUncountedTime(float seconds) { accTime += seconds; }

    DateTime GetNow() const { return GetDate(serverTime); }
    static DateTime GetDate(int64_t time) { return DateTime::FromUnixTime(time); }
    // The once-a-day test: whether `time` lies on an earlier local date than the server's today. Whole dates are
    // compared: a time a little ahead of this clock, stamped on the first of the next month, is not due again.
    bool IsBeforeToday(int64_t time) const { return GetDate(time).date() < GetNow().date(); }

    // "01:02:03", with whole days dropped.
    static std::string FormatTime(int64_t seconds);

private:
    void S2CServerTime(const system_::S2CServerTime& msg);
    Routine Heartbeat();

    float accTime = 0;
};
