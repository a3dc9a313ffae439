/*
 * Moves a target leg by leg. HeadFor stores both ends and the duration of a leg, OnFrame
 * interpolates between them, and on arrival the subclass picks the next point and calls HeadFor
 * again. The speed must be set before HeadFor, which fixes the duration.
 */
#include "ui/motion/PathMovers.h"

#include "ui/panels/RunAnswers.h"

AUTHORABLE(AutoMove);
AUTHORABLE(AutoMoveLoop);

void PathMover::Describe(Type<PathMover>& type) {
    type.Required("target", &PathMover::target).Required("path", &PathMover::path);
}

// The movers read the first two points without a check, so shorter paths are refused here.
void PathMover::Loaded(const Node& node) const {
    if (path.size() < 2) node.Fail("a path needs two points or more");
}

void PathMover::HeadFor(int point) {
    index = point;
    src = target->Position();
    dst = path[point]->Position();
    timer = 0;
    // A leg of 10 units at speed 5 takes 2 seconds.
    duration = glm::distance(src, dst) / speed;
}

void PathMover::OnFrame() {
    if (!index) return;
    timer += Time::Delta();
    const bool hasArrived = timer >= duration;
    // Lands exactly on dst, and a leg of no length counts as arrived at once, so the division
    // never sees a zero duration.
    target->SetPosition(hasArrived ? dst : Mix(src, dst, timer / duration));
    if (hasArrived) OnArrived(*index);
}

void AutoMove::Describe(Type<AutoMove>& type) {
    type.Base<PathMover>().Field("isRandPos", &AutoMove::isRandPos);
    type.Field("speedMin", &AutoMove::speedMin).Field("speedMax", &AutoMove::speedMax);
}

void AutoMove::OnStart() {
    // Without the test flag, the patrol waits for its spawn.
    if (RunAnswers::Get().testFlag()) OnSpawned();
}

void AutoMove::OnSpawned() {
    speed = Chance().Range(speedMin, speedMax);
    target->SetPosition(Mix(path[0]->Position(), path[1]->Position(), isRandPos ? Chance().Value() : 0));
    // The leg is timed from the place just set, so a start halfway along takes half the time.
    CheckPath(0, true);
}

void AutoMove::OnArrived(int point) {
    // With three points, reaching 2 turns back towards 1, and reaching 0 turns forward again.
    CheckPath(point, forward ? point < PointCount() - 1 : point == 0);
}

void AutoMove::CheckPath(int currIndex, bool isForward) {
    forward = isForward;
    HeadFor(forward ? currIndex + 1 : currIndex - 1);
}

void AutoMoveLoop::Describe(Type<AutoMoveLoop>& type) {
    type.Base<PathMover>().Field("speed", &AutoMoveLoop::speed);
}

void AutoMoveLoop::OnEnable() {
    target->SetPosition(path[0]->Position());
    HeadFor(1);
}
