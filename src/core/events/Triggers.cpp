/*
 * Connects content to the game's events: one behaviour runs its event list on request, another on
 * contact, and the third sends a bus message by name.
 */
#include "core/events/Triggers.h"

#include "core/base/Tag.h"
#include "engine/physics/Collider.h"

AUTHORABLE(EventScript);
AUTHORABLE(MyEventTrigger);
AUTHORABLE(MessageBroadcast);

void EventScript::Describe(Type<EventScript>& type) {
    type.Field("eventHandler", &EventScript::eventHandler).Operation("DoEvent", &EventScript::DoEvent);
}

void MyEventTrigger::Describe(Type<MyEventTrigger>& type) {
    type.Field("eventHandler", &MyEventTrigger::eventHandler);
}

void MyEventTrigger::OnTriggerEnter(Collider& other) {
    // The player's own trigger colliders are ignored. An empty list returns before the flag is
    // set.
    if (isTriggered || eventHandler.IsEmpty() || other.Object().tag != Tag::Player || other.IsTrigger()) return;
    isTriggered = true;  // First, since the calls may return the zone to its pool and spawn it again.
    eventHandler.Invoke();
}

void MessageBroadcast::Describe(Type<MessageBroadcast>& type) {
    type.Operation("Broadcast", &MessageBroadcast::Broadcast);
}
