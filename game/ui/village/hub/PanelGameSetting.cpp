/*
 * Shows one settings panel in three forms, chosen by the SettingType passed on opening. OnCreate
 * connects the controls once, and OnOpen then picks the visible ones and loads the current sound,
 * account and language values into them. Changes to sound go straight to AudioManager, while
 * leaving or giving up a run, or ending a battle, is a request sent through the model concerned.
 */
#include "game/ui/village/hub/PanelGameSetting.h"

#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/LanguageLoader.h"
#include "game/core/LocalData.h"
#include "game/core/ModelLogin.h"
#include "game/core/ModelMessage.h"
#include "game/models/ModelAdventure.h"
#include "game/models/ModelBattle.h"
#include "game/tables/Tables.h"
#include "game/tables/Text.h"
#include "game/ui/common/language/DropDown.h"
#include "platform/storage/Application.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "platform/window/Window.h"

namespace {

constexpr float kCloseDelay = 0.2f;

// Captions must match exactly, capitals included; these two are the ones that have a code.
std::string LanguageCode(const std::string& caption) {
    if (caption == "English") return std::string(Tables::kEnglish);
    return caption == "Chinese" ? std::string(Tables::kChinese) : "";
}

}  // namespace

void PanelGameSetting::OnCreate() {
    UIPanel::OnCreate();
    toggleMusic->onValueChanged.Subscribe(this, [](bool on) { AudioManager::inst().SetBgmSwitch(on); });
    toggleSound->onValueChanged.Subscribe(this, [](bool on) { AudioManager::inst().SetSoundSwitch(on); });
    btnLeave->onClick.Subscribe(this, &PanelGameSetting::OnBtnLeaveClick);
    btnGiveup->onClick.Subscribe(this, &PanelGameSetting::OnBtnGiveupClick);
    btnSuicide->onClick.Subscribe(this, &PanelGameSetting::OnBtnSuicideClick);
    btnClose->onClick.Subscribe(this, [this] { OnClose(); });
    btnExit->onClick.Subscribe(this, [] { GameManager::inst().Quit(); });
    // The platform does not change while the program runs, so this is set once here and not in
    // OnOpen.
    btnExit->SetActive(!Application::isMobile());
    txtVersion->SetText(Text::Get(Text::VersionPrefix) + Application::version());
    box->clickEvent.Subscribe(this, &PanelGameSetting::chooseLanguage);
}

void PanelGameSetting::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    // Of the controls below, Battle shows just the suicide button. Adventure shows leave, give up
    // and the two sound toggles; Main shows the language box, the version and the toggles.
    _type = param.Get<SettingType>(0);
    btnLeave->SetActive(_type == SettingType::Adventure);
    btnGiveup->SetActive(_type == SettingType::Adventure);
    btnSuicide->SetActive(_type == SettingType::Battle);
    box->SetActive(_type == SettingType::Main);
    version->SetActive(_type == SettingType::Main);
    toggleMusic->SetActive(_type != SettingType::Battle);
    toggleSound->SetActive(_type != SettingType::Battle);

    toggleMusic->SetIsOn(AudioManager::inst().bgmSwitch());
    toggleSound->SetIsOn(AudioManager::inst().soundSwitch());
    txtAccount->SetPlainText(ModelLogin::inst().account);
    box->onOpen(LanguageLoader::inst().Lan_Index);
}

// The server's answer changes the game state, which closes this screen.
void PanelGameSetting::OnBtnLeaveClick() {
    if (_type == SettingType::Adventure) ModelAdventure::inst().C2SPauseAdventure();
}

void PanelGameSetting::OnBtnGiveupClick() {
    if (_type == SettingType::Adventure) ModelAdventure::inst().C2SGiveUpAdventure();
}

// Closes at once, without waiting for the server as the two adventure buttons do.
void PanelGameSetting::OnBtnSuicideClick() {
    if (_type == SettingType::Battle) ModelBattle::inst().C2SBattleSuicide();
    OnClose();
}

void PanelGameSetting::chooseLanguage(const std::string& caption) {
    // The index is stored before the comparison, so it follows the box even when the language
    // stays the same; OnOpen hands it back to the box.
    LanguageLoader::inst().Lan_Index = box->index;
    const std::string code = LanguageCode(caption);
    if (code == LanguageLoader::inst().Current_Lan) return;
    // The code goes to the tip as its parameter. Current_Lan is not changed here.
    PanelManager::inst().OpenPanel("PanelNormalTip", {code});
    // Leaves this panel up for a short moment after the tip has been requested.
    After(kCloseDelay, [this] { OnClose(); });
}

void PanelGameSetting::OnCopyAccountClick() {
    Clipboard::Set(ModelLogin::inst().account);
    ShowToast(Text::AccountCopied);
}

// The saved account and channel are blanked first, so the old values are no longer stored when
// ReturnLogin runs.
void PanelGameSetting::ChangeAccount() {
    LocalData::SetAccount("");
    LocalData::SetChannel("");
    PanelManager::inst().CloseAll();
    ModelLogin::inst().ReturnLogin();
}

void PanelGameSetting::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(toggleMusic, toggleSound, btnClose, btnLeave, btnGiveup, btnSuicide, btnCopyAccount, btnExit, version,
                txtVersion, txtAccount, box);
    BIND_ACTIONS(OnCopyAccountClick, ChangeAccount);
}
