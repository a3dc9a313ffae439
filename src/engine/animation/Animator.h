#pragma once

#include "engine/animation/Animated.h"
#include "engine/animation/animator/Channel.h"
#include "engine/animation/animator/Parameters.h"
#include "engine/content/EventList.h"

struct StateGraph;

/// A state machine whose states are keyframed clips; docs/engine.md shows how they are written.
/// Disabling it holds it still. Deactivating its object takes it back to its first state and clears its parameters.
class Animator : public Component, public Animated {
public:
    static void Describe(Type<Animator>& type);
    void Loaded(const Node&);

    /// A trigger stays set until a transition uses it. Parameters need no declaring.
    void SetTrigger(const std::string& name) { Current().parameters.Trigger(name); }
    void ResetTrigger(const std::string& name) { Current().parameters.Consume(name); }
    void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetFloat(const std::string& name, float value) { Current().parameters.Set(name, value); }

    /// Jumps to a state, at a share of its length. An unknown state is logged as an error.
    void Play(std::string_view state, float normalizedTime = 0);
    const std::string& StateName();
    bool IsInState(std::string_view name) { return StateName() == name; }
    /// How far through its state it is, from 0 to 1.
    float NormalizedTime();

    float speed = 1;

private:
    /// All that a deactivation forgets.
    struct Progress {
        Parameters parameters;
        std::size_t state = 0;
        float time = 0;
        bool hasEnded = false;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Animate(float seconds) override;

    Progress& Current();
    void PlayFromStart(const std::string& state) { Play(state); }
    void BindChannels();
    void Enter(std::size_t state, float time = 0);
    void Advance(float seconds);
    std::optional<std::size_t> NextState();
    void Pose();

    std::shared_ptr<const StateGraph> graph;
    std::vector<Channel> channels;
    std::vector<EventList> calls;

    Progress progress;
    std::uint32_t deactivations = 0;  ///< The object's, when `progress` began.
    int entryCount = 0;
    std::optional<std::size_t> posedState;
    bool isPoseDue = true;
};
