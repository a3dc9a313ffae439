/*
 * Runs the cover that hides a change of scene, in one of two roles that `isLoader` picks. A loader
 * chooses a tip, announces the coming scene to the graphics and fades in; when the fade completes,
 * `CheckLoad` starts the load, and `OnFrame` then moves the bar until `Arrive` lets the scene
 * change. The other role starts opaque, fades out and switches its own object off. The two share
 * the tip through `Res::Instance().currTips`, which the loader writes and the arriving cover
 * reads.
 */
#include "ui/panels/UILoading.h"

#include "core/analytics/LogManager.h"
#include "core/rules/Build.h"
#include "core/rules/Guides.h"
#include "core/state/RuntimeData.h"
#include "core/tables/Res.h"
#include "core/text/Text.h"
#include "engine/content/ReadAhead.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui/panels/RunAnswers.h"

AUTHORABLE(UILoading);

namespace {

bool IsScene(int index) {
    return MyDebug::GetSceneIndex() == index;
}

void ReportLaunch() {
    RuntimeData& data = RuntimeData::Instance();
    // A count of 0 marks the first launch of a save, so the increment has to come after this test.
    if (data.entercount == 0) LogManager::Log(LogEvent::Register, {data.openid});
    LogManager::Log(LogEvent::Login, {data.openid});
    data.entercount += 1;
}

}  // namespace

void UILoading::Describe(Type<UILoading>& type) {
    using L = UILoading;
    type.Required("background", &L::background).Required("screenImage", &L::screenImage);
    type.Required("progress", &L::progress).Required("tipText", &L::tipText);
    type.Field("isLoader", &L::isLoader).Field("sceneIndex", &L::sceneIndex);
    type.Field("checkFirstTimeScene", &L::checkFirstTimeScene).Field("paused", &L::paused);
    type.Field("speed", &L::speed).Field("fadetime", &L::fadetime).Field("delay", &L::delay);
    type.Field("isTutorial", &L::isTutorial).Field("tutorialIndex", &L::tutorialIndex);
}

int UILoading::SceneIndex() {
    // -1 means that none was set. The active scene is then stored, so later calls return the same
    // index.
    if (sceneIndex == -1) sceneIndex = MyDebug::GetSceneIndex();
    return sceneIndex;
}

void UILoading::OnCreate() {
    const int lang = RuntimeData::Instance().lang;
    const bool isChinese = lang == LanguageIndex::simplifiedChinese || lang == LanguageIndex::traditionalChinese;
    screenImage->SetSprite(Res::Instance().GetSprite(isChinese ? "screen_cn" : "screen"));
    if (isLoader) return ChooseTip();
    background->alpha = 1;
    tipText->SetText(Res::Instance().currTips);
}

void UILoading::ChooseTip() {
    // In these two scenes both the label and the shared tip stay as they were.
    if (IsScene(MyDebug::FirstSceneIndex) || IsScene(MyDebug::BeforeComicSceneIndex)) return;
    Res::Instance().currTips = MyDebug::Text(fmt::format("tip{}", MyDebug::GetTips()));
    tipText->SetText(Res::Instance().currTips);
}

void UILoading::OnStart() {
    // Any scene index has to be set before this point, or the graphics would prepare for another
    // scene than `CheckLoad` loads.
    if (isLoader) TheGraphics().WillLoad(ChooseScene());
    // One formula serves both roles: from alpha 0 it fades to 1, and from 1 to 0. It runs in real
    // time, so a stopped game clock does not hold it up.
    const Tween fade = Fade(*background, 1 - background->alpha, fadetime).Ease(Ease::InQuad).Unscaled();
    fade.Delay(delay).OnComplete([this] { CheckLoad(); });
}

void UILoading::CheckLoad() {
    if (!isLoader) {
        // The comic leads on by itself in a few seconds, and a tutorial ends in the loader of its own scene: their
        // loaders would read the picture again while it is drawn.
        const RunAnswers& run = RunAnswers::Get();
        const bool leadsOn = IsScene(MyDebug::ComicSceneIndex) || (run.isTutorial && run.isTutorial());
        if (!leadsOn) TheGraphics().DropAtlas(*screenImage->GetSprite()->texture);
        return Object().SetActive(false);
    }
    const RunAnswers& run = RunAnswers::Get();
    run.load(ChooseScene());
    // Opens the second half of `OnFrame`; until now there was no load of ours whose progress the
    // bar could show.
    isHoldingLoad = true;
    if (isTutorial) run.playTutorial(tutorialIndex);
}

int UILoading::ChooseScene() {
    // The order decides: the scene before the comic leads to the comic whatever is set, and
    // `checkFirstTimeScene` outranks `sceneIndex`.
    if (IsScene(MyDebug::BeforeComicSceneIndex)) return MyDebug::ComicSceneIndex;
    if (!checkFirstTimeScene) return SceneIndex();
    return MyDebug::IsFirstTimeGame() ? MyDebug::BeforeComicSceneIndex : MyDebug::HomeSceneIndex;
}

void UILoading::OnFrame() {
    if (paused || !isLoader) return;
    App().Use<ReadAhead>().Step();  // The cover hides whatever a frame waits for, fading in too.
    if (!isHoldingLoad) return;
    const float loaded = std::min(TheScenes().Progress() / Scenes::readyProgress, 1.0f);
    const float shown = progress->FillAmount();
    // The bar never moves back and never passes the real progress. At speed 3 a frame of 1/60 s
    // adds at most 0.05, so even an instant load takes about 20 frames to fill it.
    if (loaded > shown) progress->SetFillAmount(std::min(shown + speed * Time::UnscaledDelta(), loaded));
    if (progress->FillAmount() >= 1 && TheGraphics().IsReadyToShow(TheScenes().Loading())) Arrive();
}

void UILoading::Arrive() {
    if (IsScene(MyDebug::FirstSceneIndex))
        ReportLaunch();
    else
        RunAnswers::Get().endLogin();
    // Cleared so that the next frame does not arrive, and report, a second time.
    isHoldingLoad = false;
    TheScenes().AllowActivation();
}
