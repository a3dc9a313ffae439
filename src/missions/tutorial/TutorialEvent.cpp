/*
 * Passes what a level's marks ask for on to the current tutorial, the level or the toasts.
 */
#include "missions/tutorial/TutorialEvent.h"

#include "core/text/Text.h"
#include "missions/tutorial/TutorialEventManager.h"
#include "run/level/LevelManager.h"
#include "ui/toasts/Toasts.h"

AUTHORABLE(TutorialEvent);

void TutorialEvent::Describe(Type<TutorialEvent>& type) {
    type.Operation("DoEvent", &TutorialEvent::DoEvent).Operation("SetCheckpoint", &TutorialEvent::SetCheckpoint);
    type.Operation("ShowMsg", &TutorialEvent::ShowMsg);
}

void TutorialEvent::DoEvent() {
    // With no tutorial or guide current, the mark does nothing.
    if (TutorialEventManager* steps = TutorialEventManager::Instance()) steps->EventEnd();
}

void TutorialEvent::SetCheckpoint() {
    // Only x is passed on, so the height of the mark does not matter.
    LevelManager::Instance().SetCheckpoint(Object().Position().x);
}

void TutorialEvent::ShowMsg(const std::string& msg) {
    MyDebug::ShowMsg(MyDebug::Text(msg), "MsgTextTutorial");
}
