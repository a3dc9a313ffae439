/*
 * Turns the calls written in content into functions and runs them. Reader takes each node through
 * Bind, which parses the text, finds class, operation and target and checks them, and then through
 * WithoutRings, which limits reentry. Mistakes in the text therefore show up while content is
 * read; only the search for a substitute target waits until the call is made.
 */
#include "engine/content/EventList.h"

#include "engine/base/Log.h"
#include "engine/scene/Owner.h"
#include "engine/scene/World.h"

namespace {

constexpr int deepestReentry = 4;

/// "path:className.operation(arguments)"
struct CallText {
    // These three point into the node's text, so they must not outlive the node. The arguments are
    // nodes of their own.
    std::string_view path;
    std::string_view className;
    std::string_view operation;
    std::vector<Node> arguments;
};

// "Hall:Door.Open(1, a)" gives the path "Hall", the class "Door", the operation "Open" and the
// arguments "1" and "a".
CallText Parse(const Node& node) {
    CallText call;
    std::string_view text = node.Text();
    if (const std::size_t open = text.find('('); open != std::string_view::npos) {
        if (!text.ends_with(')')) node.Fail("{} lacks its closing bracket", text);
        // Leaves out both brackets: in "Open(5)" the bracket is at 4 and the size is 7, so one
        // character from 5 on remains.
        const std::string_view list = Trim(text.substr(open + 1, text.size() - open - 2));
        // Splitting an empty text would give one empty piece, and "Open()" would seem to have an
        // argument.
        if (!list.empty())
            for (const std::string_view argument : Split(list, ','))
                call.arguments.push_back(node.Derive(Node::Kind::Scalar, std::string(Trim(argument))));
        text = text.substr(0, open);
    }
    const auto cutAt = [&text](char separator) {
        const std::size_t end = text.find(separator);
        const std::string_view head = end == std::string_view::npos ? "" : text.substr(0, end);
        // Without a separator, `end` is npos and adding 1 wraps to 0, so the text stays whole and
        // the part is empty.
        text.remove_prefix(end + 1);
        return head;
    };
    // The path goes first, so that a dot inside it is not taken for the end of the class name.
    call.path = cutAt(':');
    call.className = cutAt('.');
    call.operation = text;
    return call;
}

// For calls without a class. SetActive with one argument is the only operation an object has, and
// without a path it applies to `from` itself.
std::function<void()> BindToObject(const Node& node, const CallText& call, SceneObject* from) {
    if (call.operation != "SetActive" || call.arguments.size() != 1) node.Fail("{} names no class", node.Text());
    const Ref<SceneObject> object = ResolveObject(node, call.path.empty() ? "." : call.path, from);
    // The argument is read now, so a bad one fails with the content and not when the call runs.
    return [object, active = Read<bool>(call.arguments[0])] {
        if (object) object->SetActive(active);
    };
}

// A class with an `instance` function relies on it alone, even if it gives null. For others the
// first match on an active object wins, in the order of the world's list.
Component* AnyInstance(const ClassInfo& info) {
    if (info.instance) return info.instance();
    for (const SceneObject* object : TheWorld().Objects())
        for (const auto& component : object->Components())
            if (object->IsActive() && info.kind.matches(*component)) return component.get();
    return nullptr;
}

void Run(const BoundCall& call, Component& target) {
    target.Object().Guard([&] { call(target); });
}

/// Content can bind calls in a ring, which would otherwise run until the stack is gone.
std::function<void()> WithoutRings(std::function<void()> call, std::string where) {
    // The depth is shared by all copies of the function. That matters because Invoke runs a copy
    // of the list, and a nested Invoke another.
    return [call = std::move(call), where = std::move(where), depth = std::make_shared<int>()] {
        // With a limit of 4, the fifth nested entry is logged and dropped.
        if (*depth == deepestReentry) return Log::Error("{}: this call keeps calling itself", where);
        ++*depth;
        call();
        --*depth;
    };
}

std::function<void()> Bind(const Node& node, SceneObject* from) {
    const CallText text = Parse(node);
    if (text.className.empty()) return BindToObject(node, text, from);

    const ClassInfo* info = ClassInfo::Named(text.className);
    if (!info) node.Fail("unknown class {}", text.className);
    const BoundCall call = info->Bind(text.operation, text.arguments, from);
    if (!call) node.Fail("{} has no operation {} of {} arguments", info->name, text.operation, text.arguments.size());

    Ref<Component> target;
    if (!text.path.empty()) target = ResolveComponent(node, text.path, from, info->kind);
    if (!target && from) target = NearestComponent(*from, info->kind);
    // A second copy of a lasting service destroys itself, and its calls belong to the first.
    const bool isPinned = target && (!info->instance || !text.path.empty());

    return [call, target, isPinned, info, where = node.Where()] {
        // A pinned call stays with its target and does nothing once that is gone. One that is not
        // pinned uses its target while there is one, and otherwise searches afresh on every call.
        Component* component = target || isPinned ? target.Get() : AnyInstance(*info);
        if (component) return Run(call, *component);
        if (!isPinned) Log::Error("{}: there is no {} to call", where, info->name);
    };
}

}  // namespace

void EventList::Invoke() const {
    // A copy, since a call may change the list.
    for (const auto& call : std::vector(calls)) call();
}

void EventList::Add(const Component& owner, std::function<void()> call) {
    calls.emplace_back([owner = Owner(owner), call = std::move(call)] { owner.Run(call); });
}

EventList Reader<EventList>::Read(const Node& node, SceneObject* from) {
    EventList list;
    // A single call is treated as a list of one, and a null node gives an empty list.
    for (const Node& call : node.IsScalar() ? std::span(&node, 1) : node.Items())
        list.calls.push_back(WithoutRings(Bind(call, from), call.Where()));
    return list;
}
