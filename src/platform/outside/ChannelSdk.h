#pragma once

#include <cstdint>
#include <string>

#include "platform/outside/BetweenFrames.h"

/// The China build's channel: the static calls "login", "pay" and "submitRoleData" of the activity
/// com.quillmoor.rollbumpkins.AppActivity. The fields below are those calls' arguments, in order.
class ChannelSdk : public Service {
public:
    struct Payment {
        int price = 0;
        int playerLevel = 0;
        std::string item;
        std::string name;
        std::string description;
        int coinsPerUnit = 1;
        std::string order;
    };

    enum class RoleReport { Login = 1, Register, LevelUp };
    struct RoleData {
        std::string roleId;
        int playerLevel = 0;
        std::string roleName = "null";
        std::string zoneName = "null";
        std::int64_t createTime = 0;
        std::int64_t changeTime = 0;
        int zone = 0;
        int coins = 0;
        RoleReport type = RoleReport::Login;
    };

    enum class Answer { Message, PaySuccess, PayFail };

    /// Answers with the message "LoginSucc" followed by the user's id, or "LoginFail".
    virtual void Login() = 0;
    virtual void Pay(const Payment& payment) = 0;
    virtual void SubmitRoleData(const RoleData& role) = 0;

    std::function<void(Answer, const std::string& message)> onAnswer;

protected:
    void Reply(Answer answer, std::string message) {
        BetweenFrames::Post([=, this] {
            if (onAnswer) onAnswer(answer, message);
        });
    }
};
