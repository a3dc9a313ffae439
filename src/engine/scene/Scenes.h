#pragma once

#include <functional>
#include <optional>

#include "engine/app/Application.h"
#include "engine/scene/Owner.h"

/// Loads scenes by index. A scene is a list of objects in content/scenes/NAME.yaml.
///
/// A load destroys the old scene, clears the bus, creates the new objects and then runs the load handlers.
class Scenes : public Service {
public:
    /// Where progress waits while the activation is held back.
    static constexpr float readyProgress = 0.9f;

    /// The scenes' names, by index.
    void SetNames(std::vector<std::string> value) { names = std::move(value); }
    const std::vector<std::string>& Names() const { return names; }

    /// -1 before the first load.
    int Current() const { return current; }

    /// The scene changes at the end of this frame. A later request replaces an earlier one.
    void Load(int index);
    /// Reads the scene, and activates it only after `AllowActivation`.
    void LoadHeldBack(int index);
    void AllowActivation();
    bool IsLoading() const { return pending.has_value(); }
    /// The index of the scene that is loading, or -1.
    int Loading() const { return pending ? pending->index : -1; }
    /// 0, then `readyProgress`; 1 when nothing is loading.
    float Progress() const;

    /// Runs after every load, with the scene's index, for as long as the owner lives.
    void OnLoaded(Owner owner, std::function<void(int)> handler);

    /// Moves a load along. Only for the end of a frame; bad content throws.
    void Advance();

private:
    struct Request {
        int index = 0;
        bool allowed = true;
        bool ready = false;
    };
    struct Handler {
        Owner owner;
        std::function<void(int)> run;
    };

    void Activate(int index);

    std::vector<std::string> names;
    std::vector<Handler> handlers;
    std::optional<Request> pending;
    int current = -1;
};

inline Scenes& TheScenes() {
    return App().Use<Scenes>();
}
