/*
 * Builds a playable game out of the application, the platform and the callbacks between folders.
 * The constructor sets all of this up but loads no scene; Launch then asks for the first one.
 * Saved values can be read and changed as text on either side of the launch.
 */
#include "app/Game.h"

#include "app/Answers.h"
#include "app/GameRunHooks.h"
#include "core/state/RuntimeData.h"
#include "core/text/ScriptChooser.h"
#include "engine/content/ReadAhead.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"
#include "run/chunks/ChunkPool.h"
#include "screens/interface/InterfaceAnswers.h"
#include "services/desktop/DesktopServices.h"
#include "ui/toasts/SaveNotices.h"

namespace {

PlatformOptions DeviceOf(const GameOptions& options) {
    PlatformOptions device{
        .dataFolder = options.dataFolder.empty() ? DataFolder::DefaultPath() : options.dataFolder,
        .saveFile = std::string(SaveData::path),
        .settings = options.settingsFile.empty() ? options.settings : Settings::Load(options.settingsFile),
        .language = options.locale.empty() ? SystemLanguage() : LanguageOfLocale(options.locale),
        .isDeveloper = options.isDeveloper,
    };
    // The store given in the options is applied after the settings are chosen, so it wins over a
    // settings file too.
    if (options.store) device.settings.store = options.store;
    GiveStandInPlacements(device.settings);
    return device;
}

}  // namespace

Game::Game(const GameOptions& options) : application(options.application) {
    // The platform comes first, and DeviceOf reads the settings file here, so a file that fails to
    // load stops the start before any other service is set up.
    application.Provide(std::make_unique<Platform>(DeviceOf(options), options.clock ? *options.clock : systemClock));
    ProvideDesktopServices();
    AnswerTheInterface();
    AnswerTheEarlierFolders();
    // Provided under the base type, which is how the run's code can ask for its hooks without
    // knowing this class.
    application.Provide<RunHooks>(std::make_unique<GameRunHooks>());
    TheScenes().SetNames({"first", "home", "run", "comic", "before-comic"});
    // The pool of chunks takes longer than a frame's spare time to make, and every run needs it.
    application.Use<ReadAhead>().ThenMake([] { TheChunks(); });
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
    // The save alone has changed so far. The reload brings RuntimeData into line with it, and a
    // rejected text leaves both as they were.
    RuntimeData::Instance().Reload();
    return true;
}
