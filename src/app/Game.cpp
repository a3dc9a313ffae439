#include "app/Game.h"

#include "actors/hero/PlayerController.h"
#include "core/state/RuntimeData.h"
#include "core/text/ScriptChooser.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"
#include "run/camera/SimpleCameraController.h"
#include "run/flow/GameManager.h"
#include "screens/player/UIPlayer.h"
#include "services/desktop/DesktopServices.h"
#include "ui/panels/RunAnswers.h"
#include "ui/panels/ScreenAnswers.h"
#include "ui/toasts/SaveNotices.h"

namespace {

void AnswerTheInterface() {
    RunAnswers& run = RunAnswers::Get();
    run.shakeScreen = [](float amount, float time) { SimpleCameraController::Instance().ShakeScreen(amount, time); };
    run.interfaceCamera = []() -> Camera& { return *SimpleCameraController::Instance().cameraUI; };
    run.setBlur = [](bool isOn) { SimpleCameraController::Instance().SetBlur(isOn); };
    run.testFlag = [] { return GameManager::Instance().TestFlag(); };
    run.resetTimeScaleForPause = [] { GameManager::Instance().ResetTimeScaleForPause(); };
    run.skillShowOver = [] {
        if (const Ref<PlayerController> hero = GameManager::Instance().Player) hero->SkillShowOver();
    };
    run.load = [](int scene) { GameManager::Instance().Load(scene); };
    run.playTutorial = [](int index) {
        GameManager& game = GameManager::Instance();
        game.isTutorial = true;
        game.tutorialIndex = index;
    };
    run.endLogin = [] { GameManager::Instance().IsLogin = false; };
    ScreenAnswers::Get().playerBar = []() -> PlayerBar& { return *UIPlayer::Instance(); };
}

PlatformOptions DeviceOf(const GameOptions& options) {
    PlatformOptions device{
        .dataFolder = options.dataFolder.empty() ? DataFolder::DefaultPath() : options.dataFolder,
        .saveFile = std::string(SaveData::path),
        .settings = options.settingsFile.empty() ? options.settings : Settings::Load(options.settingsFile),
        .language = options.locale.empty() ? SystemLanguage() : LanguageOfLocale(options.locale),
        .isDeveloper = options.isDeveloper,
    };
    if (options.store) device.settings.store = options.store;
    GiveStandInPlacements(device.settings);
    return device;
}

}  // namespace

Game::Game(const GameOptions& options) : application(options.application) {
    application.Provide(std::make_unique<Platform>(DeviceOf(options), options.clock ? *options.clock : systemClock));
    ProvideDesktopServices();
    AnswerTheInterface();
    TheScenes().SetNames({"first", "home", "run", "comic", "before-comic"});
    TheWorld().Create("ScriptChooser").Add<ScriptChooser>();
    TheWorld().Create("SaveNotices").Add<SaveNotices>();
}

void Game::Launch() {
    TheScenes().Load(MyDebug::FirstSceneIndex);
}

std::optional<std::string> Game::SavedText(std::string_view tag) {
    return SaveData::Instance().GetText(tag);
}

bool Game::SetSavedText(std::string_view tag, std::string_view text) {
    if (!SaveData::Instance().SetText(tag, text)) return false;
    RuntimeData::Instance().Reload();
    return true;
}
