/*
 * Sends the typed name to the server from either the button or the field's submit event. Sending
 * does not close the panel; that is left to the player model's onNameChange, so a request that
 * changes no name leaves the input open.
 */
#include "game/ui/village/hub/PanelChangeName.h"

#include "game/models/ModelPlayer.h"
#include "game/ui/common/NameInput.h"
#include "platform/storage/Application.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

void PanelChangeName::AddListeners() {
    LimitToNameLength(*input);
    input->onSubmit.Subscribe(this, &PanelChangeName::OnBtnSureClick);
    btnSure->onClick.Subscribe(this, &PanelChangeName::OnBtnSureClick);
    ModelPlayer::inst().onNameChange.Subscribe(this, [this] { OnClose(); });
    if (!Application::isMobile()) input->Focus();
}

void PanelChangeName::OnBtnSureClick() { ModelPlayer::inst().C2SChangeName(input->text()); }

void PanelChangeName::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(input, btnSure);
}
