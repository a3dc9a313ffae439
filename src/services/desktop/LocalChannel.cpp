/*
 * Plays the channel's part in login and payment with dialogs, and turns the player's choice into a
 * Reply. Login repeats until it is accepted, while a payment gets one answer, PaySuccess or
 * PayFail, carrying the order id. Role data opens no dialog and becomes a single analytics event.
 */
#include "core/text/Text.h"
#include "platform/Platform.h"
#include "services/desktop/DesktopDialog.h"
#include "services/desktop/DesktopServices.h"

void LocalChannel::Login() {
    AskToLogIn(MyDebug::Text("channel_loginnote"));
}

void LocalChannel::AskToLogIn(std::string note) {
    DesktopDialog& dialog = DesktopDialog::Open("LoginDialog");
    dialog.SetNote(std::move(note));
    dialog.AddChoice(MyDebug::Text("channel_login"),
                     [this] { Reply(Answer::Message, "LoginSucc" + Platform::Current().analytics.DeviceId()); });
    // The game waits for a login whatever happens, so the player is asked again.
    dialog.onDismissed = [this] {
        // The old dialog is already destroyed when this runs. The failure is reported first, then
        // a new dialog opens with a different note and the same two ways out.
        Reply(Answer::Message, "LoginFail");
        AskToLogIn(MyDebug::Text("channel_loginagain"));
    };
}

void LocalChannel::Pay(const Payment& payment) {
    DesktopDialog& dialog = DesktopDialog::Open("PayDialog");
    dialog.SetNote(MyDebug::Text("channel_paynote", payment.name, std::to_string(payment.price)));
    // The payment is captured by value, because the player answers after Pay has returned, when
    // the caller's object may be gone.
    dialog.AddChoice(MyDebug::Text("channel_pay"), [this, payment] { Reply(Answer::PaySuccess, payment.order); });
    dialog.onDismissed = [this, payment] { Reply(Answer::PayFail, payment.order); };
}

void LocalChannel::SubmitRoleData(const RoleData& role) {
    Platform::Current().analytics.Event("submitRoleData", {{"role", role.roleId},
                                                           {"level", role.playerLevel},
                                                           {"created", std::to_string(role.createTime)},
                                                           {"changed", std::to_string(role.changeTime)},
                                                           {"coins", role.coins},
                                                           {"type", static_cast<int>(role.type)}});
}
