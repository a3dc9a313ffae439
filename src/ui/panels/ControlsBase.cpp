/*
 * Binds the control widgets to the field names that content uses. None is marked Required, since a
 * scene may come without controls.
 */
#include "ui/panels/ControlsBase.h"

#include "engine/widgets/Image.h"
#include "ui/widgets/TouchButton.h"

void ControlsBase::Describe(Type<ControlsBase>& type) {
    using M = ControlsBase;
    type.Field("taps", &M::taps).Field("tapLeft", &M::tapLeft).Field("tapRight", &M::tapRight);
    type.Field("tapLeftImage", &M::tapLeftImage).Field("tapRightImage", &M::tapRightImage);
    type.Field("leftBtn", &M::leftBtn).Field("leftBtnMask", &M::leftBtnMask);
    type.Field("rightBtn", &M::rightBtn).Field("rightBtnMask", &M::rightBtnMask);
    // skillCDTimer is not registered, as it is state of the running game and not something for
    // content to set.
    type.Field("skillBtn", &M::skillBtn).Field("skillBtnMask", &M::skillBtnMask).Field("pauseBtn", &M::pauseBtn);
}
