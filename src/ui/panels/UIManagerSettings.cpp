/*
 * Applies the player's settings and the tools that reset or fill a save. The switches write to
 * `RuntimeData`, and music and sound also act on the audio at once. Language, tutorial and reset
 * lead to another load, so whatever the coming scene has to find is stored before the load begins.
 */
#include "core/rules/Costumes.h"
#include "core/rules/Economy.h"
#include "core/rules/Heroes.h"
#include "core/rules/Ids.h"
#include "core/state/RuntimeData.h"
#include "core/tables/Res.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "sound/SoundManager.h"
#include "ui/panels/RunAnswers.h"
#include "ui/panels/ScreenAnswers.h"
#include "ui/panels/UILoading.h"
#include "ui/panels/UIManager.h"

namespace {

constexpr int developerSets = 4;
constexpr int developerCoins = 50'000;

void UnlockWithCostumes(int characterid) {
    MyDebug::UnlockCharacter(characterid);
    // Sets and parts both count from 1, and one fragment of each pair is added: four sets of
    // `avatarPartNum` parts for a hero.
    for (int set = 1; set <= developerSets; ++set)
        for (int part = 1; part <= MyDebug::avatarPartNum; ++part)
            MyDebug::AddCostumeCount(MyDebug::GetAvatarID(characterid, set, part), 1);
}

}  // namespace

void UIManager::SetMusic(bool off) {
    AudioSource& music = RunAnswers::Get().music();
    if (off)
        music.Pause();
    else
        music.Play();
    // The parameter says off and the saved flag says on, hence the negation; `SetSound` does the
    // same.
    RuntimeData::Instance().musicOn = !off;
}

void UIManager::SetSound(bool off) {
    RuntimeData::Instance().soundOn = !off;
    SoundManager::Instance().SetSound(off);
}

void UIManager::SetSwitch(bool on) {
    RuntimeData::Instance().switchOn = on;
}

void UIManager::SetLang(int value) {
    RuntimeData::Instance().lang = value;
    // The scene comes back in the new language just as the player left it.
    ScreenAnswers::Get().keepHomePage();
    // Last, so that the language and the kept page are in place before the scene is loaded again.
    TheScenes().Load(TheScenes().Current());
}

void UIManager::ShowLeaderboard() {
    ScreenAnswers::Get().showLeaderboard();
}

void UIManager::OnTutorial(int index) {
    if (loading->IsLeaving()) return;
    // These fields are set before the object is activated, because the loader reads them on its
    // way: the index picks the scene, and `CheckLoad` starts the tutorial once the load has begun.
    loading->isTutorial = true;
    loading->tutorialIndex = index;
    loading->SetSceneIndex(MyDebug::NormalSceneIndex);
    loading->Object().SetActive(true);
}

void UIManager::ResetData() {
    RuntimeData::Instance().ResetData();
    ScreenAnswers::Get().resetMissions();
    // The game starts over from its first scene, after both the save and the missions were reset.
    TheScenes().Load(MyDebug::FirstSceneIndex);
}

void UIManager::UnlockData() {
    for (const ResCharacter& hero : Res::Instance().resCharacterData->datalist) UnlockWithCostumes(hero.id);
    // The coins are added here; the reward screen below is given the same sum to show.
    MyDebug::ChangeCoin(developerCoins, false);
    ScreenAnswers::Get().showReward(ERewardType::Gift, developerCoins);
}
