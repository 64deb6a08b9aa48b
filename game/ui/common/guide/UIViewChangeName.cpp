/*
 * Sends the typed name when the button is clicked, but moves the tutorial on only when ModelPlayer
 * raises onNameChange, so a click alone does not end the step.
 */
#include "game/ui/common/guide/UIViewChangeName.h"

#include "game/models/ModelGuide.h"
#include "game/models/ModelPlayer.h"
#include "game/ui/common/NameInput.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

void UIViewChangeName::OnCreate() {
    LimitToNameLength(*input);
    btnSure->onClick.Subscribe(this, [this] { ModelPlayer::inst().C2SChangeName(input->text()); });
    ModelPlayer::inst().onNameChange.Subscribe(this, [] {
        ModelGuide& guide = ModelGuide::inst();
        guide.Next(guide.curGuideId(), false, false);
    });
}

void UIViewChangeName::Describe(Schema& schema) const { BIND_FIELDS(input, btnSure); }
