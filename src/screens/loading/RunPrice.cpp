/*
 * Lets the charge itself decide whether a run may start: when ChangeStamina returns false, the
 * player is sent to the refill panel.
 */
#include "screens/loading/RunPrice.h"

#include "core/rules/Economy.h"
#include "core/rules/Tuning.h"
#include "core/text/Text.h"
#include "screens/levels/UIStamina.h"
#include "ui/toasts/Toasts.h"

bool MyDebug::PayForRun(bool isEndless) {
    const int price = isEndless ? Hardcode("endlessstamina") : 1;
    if (ChangeStamina(-price)) return true;
    if (isEndless) ShowMsg(Text("msg_endlessstamina", std::to_string(price)));
    UIStamina::Instance()->Show();
    return false;
}
