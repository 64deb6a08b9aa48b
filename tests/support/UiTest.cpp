/*
 * Gives each test a scene and a resource manager in its constructor and tears them down in its
 * destructor. In between, a test can build nodes from XML and save pictures. Leftover log errors
 * and unexpected failed asset loads become test failures at the end.
 */
#include "tests/support/UiTest.h"

#include "framework/core/Const.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/resources/ResourceManager.h"
#include "framework/ui/PanelManager.h"
#include "framework/ui/Register.h"
#include "platform/scene/Scene.h"
#include "platform/template/Template.h"
#include "tests/support/Screenshot.h"

namespace {

constexpr float kComingToRest = 0.4f;

// In English the table of English texts has no copy of its own; that is the one asset that may be missed.
bool IsExpectedMiss(const std::string& line) { return line.ends_with("Config/Language/Language"); }

}  // namespace

UiTest::UiTest() {
    RegisterFrameworkComponents();
    Scene::inst().SetScreenSize(Scene::kReferenceSize);
    ResourceManager::inst().Init(std::make_shared<ResourceLoader>(Const::ASSET_BUNDLE_ROOT_PATH()));
}

UiTest::~UiTest() {
    Scene::inst().Clear();
    PanelManager::DropInstance();
    ResourceManager::DropInstance();
    FreeRetired();

    // Read after the teardown above, so errors logged during it fail the test too.
    for (const std::string& line : log.Errors()) ADD_FAILURE() << "error in the log: " << line;
    for (const std::string& line : log.Lines(Log::Level::Warning))
        if (line.starts_with("load asset error") && !IsExpectedMiss(line)) ADD_FAILURE() << line;
}

Node& UiTest::Show(std::string_view xml) {
    Node& root = Template::Parse(xml, "test.xml")->Instantiate();
    Step();
    return root;
}

void UiTest::SavePicture(const std::string& name) {
    Wait(kComingToRest);
    // ADD_FAILURE doesn't end the function, so the picture is still written when a text has a
    // fault.
    for (const std::string& fault : TextFaults(Scene::inst().root())) ADD_FAILURE() << name << ": " << fault;
    SaveScreenshot(ScreensFolder() / (name + ".png"));
}
