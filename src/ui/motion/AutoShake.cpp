/*
 * Keeps a shake going by naming the behaviour's own OnComplete as the callback of each shake, so
 * the end of one starts the next and OnStart only sets off the first.
 */
#include "ui/motion/AutoShake.h"

#include "ui/motion/Shakes.h"

AUTHORABLE(AutoShake);
AUTHORABLE(AutoShakeScale);

void AutoShake::Describe(Type<AutoShake>& type) {
    type.Field("amount", &AutoShake::amount).Field("time", &AutoShake::time).Field("isLocal", &AutoShake::isLocal);
    // The shake refers to this operation by its text, so the name here and the one in oncomplete
    // must stay the same.
    type.Operation("OnComplete", &AutoShake::OnComplete);
}

void AutoShake::OnComplete() {
    const TableTween::Arguments shake{.amount = amount, .time = time, .islocal = isLocal, .oncomplete = "OnComplete"};
    // The rest place is read afresh for each shake, and in world space even when isLocal is set.
    MyDebug::ShakePosition(Object(), shake, Object().Position());
}

void AutoShakeScale::Describe(Type<AutoShakeScale>& type) {
    type.Field("amount", &AutoShakeScale::amount).Field("time", &AutoShakeScale::time);
    type.Operation("OnComplete", &AutoShakeScale::OnComplete);
}

void AutoShakeScale::OnComplete() {
    const TableTween::Arguments shake{.amount = amount, .time = time, .oncomplete = "OnComplete"};
    MyDebug::ShakeScale(Object(), shake, Vec2(1, 1));
}
