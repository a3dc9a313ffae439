#pragma once

#include "actors/hazards/BulletController.h"
#include "actors/hero/HeroTest.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/pool/Pool.h"
#include "run/camera/SimpleCameraController.h"

/// A hero on open ground, and ways to set hazards on it.
class HazardTest : public HeroTest {
protected:
    using Reasons = std::vector<EDestructReason>;

    void SetUp() override { RunInTheOpen(); }

    static SimpleCameraController& View() { return SimpleCameraController::Instance(); }
    /// From the pool "Misc", placed as by `Put`.
    template <class T = BulletController>
    static T& Launch(std::string_view name, float ahead, float height = 0.7f) {
        return Pool::Named("Misc").Spawn<T>(Template::Named(name), Vec2(HeroX() + ahead, ground + height));
    }
    static Vec2 VelocityOf(const Component& moving) { return moving.Object().Need<Body>().Velocity(); }

    /// Collects the last argument of each such message.
    template <class... Args>
    auto Record(const Message<Args...>& message) {
        using Last = std::tuple_element_t<sizeof...(Args) - 1, std::tuple<Args...>>;
        auto heard = std::make_shared<std::vector<Last>>();
        TheWorld().Create("Recorder").Add<Behaviour>().Listen(message, [heard](Args... args) {
            heard->push_back(std::get<sizeof...(Args) - 1>(std::tie(args...)));
        });
        return heard;
    }
};
