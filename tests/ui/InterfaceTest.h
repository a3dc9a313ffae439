#pragma once

#include "engine/audio/Mixer.h"
#include "engine/pool/Pool.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/HitTest.h"
#include "support/GameTest.h"
#include "ui/panels/UIManager.h"

/// The game in tests/fixtures/ui/scenes/interface.yaml, at a hundred frames a second.
class InterfaceTest : public GameTest {
protected:
    InterfaceTest() {
        frameTime = 0.01f;
        options.application.contentFolders = ContentWith("ui");
        Restart();
        TheScenes().SetNames({"interface"});
        LoadScene(0);
    }

    static UIManager& Ui() { return UIManager::Instance(); }
    static int Heard(const std::string& clip) { return App().Use<Mixer>().TimesStarted(clip); }
    static std::size_t Floating() { return Pool::Named("FloatUI").Spawned().size(); }
    static Vec2 Middle(const Component& element) { return CenterInPixels(element.Object()).value(); }

    /// A component of a new element on top of the pages.
    template <class T>
    T& Add(std::string_view yaml) {
        return Make(yaml, &Find("Pages")).Need<T>();
    }
};
