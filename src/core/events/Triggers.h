#pragma once

#include "engine/content/EventList.h"
#include "engine/scene/Behaviour.h"

/// An event list that other content can call as one.
class EventScript : public Behaviour {
public:
    static void Describe(Type<EventScript>& type);
    void DoEvent() { eventHandler.Invoke(); }

    EventList eventHandler;
};

/// A trigger zone that runs its event list when the hero's body enters it, once per spawn.
class MyEventTrigger : public Behaviour {
public:
    static void Describe(Type<MyEventTrigger>& type);
    void OnSpawned() override { isTriggered = false; }
    void OnTriggerEnter(Collider& other) override;

    EventList eventHandler;

private:
    bool isTriggered = false;
};

/// Lets content send a message that has no arguments: `MessageBroadcast.Broadcast(StageClear)`.
class MessageBroadcast : public Behaviour {
public:
    static void Describe(Type<MessageBroadcast>& type);
    void Broadcast(const std::string& message) { Message<>{message}.Broadcast(); }
};
