/*
 * Sets the script for Chinese lettering after every scene load, from an object that outlives the
 * scenes so that its handler does too.
 */
#include "core/text/ScriptChooser.h"

#include "core/state/RuntimeData.h"
#include "core/text/Translations.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Lettering.h"

void ScriptChooser::OnCreate() {
    Object().SurviveLoads();
    // A change of language always reloads the scene.
    TheScenes().OnLoaded(*this, [](int /*scene*/) {
        const bool isTraditional = RuntimeData::Instance().lang == LanguageIndex::traditionalChinese;
        // English gets the simplified forms as well.
        App().Use<Lettering>().script = isTraditional ? ChineseScript::Traditional : ChineseScript::Simplified;
    });
}
