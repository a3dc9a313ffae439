#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/app/Service.h"
#include "engine/base/Random.h"
#include "engine/base/Rect.h"
#include "engine/scene/Handles.h"

struct ApplicationOptions {
    std::uint64_t seed = 0;
    /// In pixels. The game is shown in the largest part of it that has a shape it supports.
    Vec2 windowSize{1280, 720};
    /// Searched in order for content. Empty means the game's own folder.
    std::vector<std::string> contentFolders;
};

/// One running game, with or without a window. Time, chance and input enter only through it, so the same seed and
/// the same touches give the same game. The newest application is the current one, `App()`.
class Application {
    HandleTable handles;  // First, so that it outlasts everything that has a slot in it.

public:
    explicit Application(ApplicationOptions options = {});
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    /// Runs `OnApplicationQuit`, destroys every object, then ends the services, the newest first.
    ~Application();

    /// All of a frame but drawing, `seconds` of real time after the last. Throws when a scene's content is bad.
    void Frame(float seconds);

    /// The one service of a class, made on first use.
    template <class S>
    S& Use() {
        if (S* found = Find<S>()) [[likely]]
            return *found;
        if constexpr (std::is_default_constructible_v<S>) return Provide(std::make_unique<S>());
        ThrowMissing(typeid(S));
    }
    template <class S>
    S* Find() const {
        return kindOf<S> < byKind.size() ? static_cast<S*>(byKind[kindOf<S>]) : nullptr;
    }
    /// For a service that takes arguments, or one form of an interface: `Provide<Store>(make_unique<NoStore>())`.
    template <class S>
    S& Provide(std::unique_ptr<S> service) {
        return static_cast<S&>(Adopt(kindOf<S>, std::move(service)));
    }
    void TellServices(void (Service::*moment)());

    const ApplicationOptions& Options() const { return options; }
    /// Where the references to this application's objects and components go through.
    HandleTable& Handles() { return handles; }

    /// The narrowest and the widest shape the game is laid out for. The widest screens sold as 21:9 are 2.39:1.
    static constexpr float narrowestShape = 4.0f / 3, widestShape = 12.0f / 5;

    /// Where the game is shown, in pixels. Everything but the window itself measures from its lower left.
    Vec2 ScreenSize() const { return screen.Size(); }
    /// The screen's place in the window, in pixels from the window's lower left. The rest of the window stays black.
    Rect ScreenArea() const { return screen; }
    Vec2 WindowSize() const { return options.windowSize; }
    /// The screen becomes the largest part of the window that has a supported shape, in its middle.
    void SetWindowSize(Vec2 size);
    /// For pictures without a window, which may have any shape: the screen fills it.
    void SetScreenSize(Vec2 size);

    bool IsInBackground() const { return inBackground; }
    void SetInBackground(bool value);

    /// Asks whoever runs the frames to stop.
    void Quit() { wantsToQuit = true; }
    bool WantsToQuit() const { return wantsToQuit; }

    /// The most frames a second that the window should show.
    int targetFrameRate = 60;
    Random random;

private:
    friend Application& App();

    static std::size_t NewKind();
    template <class S>
    static inline const std::size_t kindOf = NewKind();
    static inline Application* current = nullptr;

    [[noreturn]] static void ThrowMissing(const std::type_info& type);
    Service& Adopt(std::size_t kind, std::unique_ptr<Service> service);

    ApplicationOptions options;
    Rect screen;
    Application* previous;
    std::vector<std::unique_ptr<Service>> services;
    std::vector<Service*> byKind;
    bool inBackground = false;
    bool wantsToQuit = false;
};

inline Application& App() {
    return *Application::current;
}

/// The game's one source of chance.
inline Random& Chance() {
    return App().random;
}
