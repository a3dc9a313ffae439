// Choosing a hero without going through the shop.

#include "core/rules/Heroes.h"
#include "core/state/RuntimeData.h"
#include "playtest/script/Vocabulary.h"

namespace {

// Launches first, so that unlocking and choosing act on the started game. A negative id means an
// unknown name, and stops the script before anything is unlocked.
void PlayAs(Script& script, Words arguments) {
    script.session.Launch();
    const int id = MyDebug::GetCharacterByConfigName(arguments[0]);
    if (id < 0) throw std::runtime_error("no hero " + arguments[0]);
    MyDebug::UnlockCharacter(id);
    RuntimeData::Instance().currCharacterID = id;
}

const bool added = AddCommands({{"play-as", 1, PlayAs}});

}  // namespace
