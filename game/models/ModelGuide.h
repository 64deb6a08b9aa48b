// The player's place in the tutorial, which moves on as the screens report what the player has done.
#pragma once

#include "game/core/ModelBase.h"
#include "game/models/Record.h"
#include "platform/base/Event.h"
#include "protocol/guide.pb.h"

struct TutorialConfigItem;

class ModelGuide : public ModelBase<ModelGuide> {
public:
    Record<guide::GuideData> data;
    Event<> onNextStep;
    Event<> onGuideFinished;  // the hub answers by showing its first village page
    int64_t clickTime = 0;    // kept for the overlay: the server time at which the last step was ended

    void Init() override;
    void OnReconnect() override;

    int curGuideId() const { return data->curguideid(); }
    bool IsInGuide() const;
    bool IsFinished() const;
    void OpenGuide() const;

    // Reports that step `guideId` was done: by using its target, by winning its battle (`isBox`) or by reading it.
    void Next(int guideId, bool isTargetClick, bool isBox);
    // For a control that a step may point at; does nothing outside the tutorial.
    void ReportTargetUsed();

private:
    void S2CGuideData(const guide::S2CGuideData& msg);
    static void SaveResumePoint(const TutorialConfigItem& step);
};
