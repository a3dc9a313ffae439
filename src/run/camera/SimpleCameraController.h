#pragma once

#include "core/base/Singleton.h"

class Camera;
class ParticleSystem;
class RunHero;
class PostEffect;

/// The main camera's rig: it fits the view to the screen, follows the hero to the right, and knows what is in sight.
/// Following moves its own object, and shakes move that object's parent.
class SimpleCameraController : public Singleton<SimpleCameraController> {
public:
    static void Describe(Type<SimpleCameraController>& type);

    /// Measures `screenWidth` and `screenHeight`.
    void UpdateScreenData();

    // A point on an edge is off screen.
    bool IsOffScreenLeft(float x) const { return Object().Position().x - x >= screenWidth; }
    bool IsOffScreenRight(float x) const { return x - Object().Position().x >= screenWidth; }
    bool IsOffScreenTop(float y) const { return y - Object().Position().y >= screenHeight; }
    bool IsOffScreenBottom(float y) const { return Object().Position().y - y >= screenHeight; }
    bool IsOffScreenLeft(Vec2 pos) const { return IsOffScreenLeft(pos.x); }
    bool IsOffScreenRight(Vec2 pos) const { return IsOffScreenRight(pos.x); }
    bool IsOffScreenTop(Vec2 pos) const { return IsOffScreenTop(pos.y); }
    bool IsOffScreenBottom(Vec2 pos) const { return IsOffScreenBottom(pos.y); }
    bool IsOffScreen(Vec2 pos) const;

    float GetScreenLeft() const { return Object().Position().x - screenWidth; }
    float GetScreenRight() const { return Object().Position().x + screenWidth; }
    /// Where a missile comes in: just inside the right edge, or the left.
    float GetBulletSpawnX(bool isReverse) const;

    /// Puts the camera at a local x, backwards too.
    void OnUpdateX(float value);
    /// Brings the backgrounds and followers along, and broadcasts "CameraMove".
    void OnCameraMove(float step);

    // Both run in real time, and replace one that is playing.
    void ShakeScreen(float amount, float time);
    void Shockwave(Vec2 pos, float scale, float duration);

    /// Panels ask for a blur behind them, which no build draws.
    void SetBlur(bool /*isOn*/) {}

    Ref<Camera> cameraUI;
    Ref<Camera> cameraScreenshot;
    Ref<ParticleSystem> windFX;
    Ref<PostEffect> bloom;  ///< May be empty.

    float screenWidth = 0;       ///< From the centre to the right edge.
    float screenHeight = 0;      ///< From the centre to the top edge.
    float offset = 6;            ///< From the hero's resting place to the centre.
    float delta = 0;             ///< This frame's step.
    float followBonusSpeed = 0;  ///< Grows during a dash; the hero resets it.
    float bulletAdapter = 1;     ///< Scales missiles' speed, so that they take as long to cross any screen.
    bool iPhoneX = false;        ///< The interface keeps clear of a notch.

private:
    /// Leaves registering to the first `Instance()`, which finds the camera in its scene.
    void OnCreate() override;
    void OnLateFrame() override;

    void AdaptToScreen();
    void FollowWindow();
    void ShowMoreGround();
    void AvoidNotch();

    void MoveBy(float step);
    float FollowStep(const RunHero& hero);
    float DashStep(const RunHero& hero);
    float CatchUpStep(float gap, float heroMove);

    Vec2 measuredScreen{0, 0};  ///< In pixels.

    float followTime = 1;
    float followBonusSpeedMax = 10;
    float followBonusSpeedAcc = 5;
    bool isPlayerAhead = false;
    float followTimer = 0;   ///< What is left of the catch-up after a dash.
    float followLength = 0;  ///< The distance that it makes up.

    Ref<PostEffect> shockwave;
    Tween shockwaveTween;
    Tween shakeTween;
};
