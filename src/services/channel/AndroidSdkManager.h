#pragma once

#include "core/analytics/LogManager.h"
#include "core/base/Singleton.h"

/// The China build's side of the channel: it hears the channel's answers, reports the player's role, and asks the
/// order service what has been paid. Only that service's word grants anything.
class AndroidSdkManager : public PersistentSingleton<AndroidSdkManager> {
public:
    void JavaMessage(const std::string& message);
    void JavaPaySuccess(const std::string& message);
    void JavaPayFail(const std::string& message);

    static void LogRegister();
    static void LogLogin();
    static void LogLevelUp();
    /// Passes on those events of the log that the channel is told of.
    static void Hear(LogEvent logEvent);

    /// Asks about a new order again and again until it is paid. When the routine is ended early, the reply to a
    /// request that is under way is still honoured.
    Routine Query(std::string order);
    /// Asks once about each pending order in turn, and files it whatever the verdict.
    void StartQuery();

    /// Grants and files an order that is paid, unless it is no longer pending.
    static void OnPurchase(const std::string& order);

private:
    /// Whether an order that is invalid or already claimed is filed as such. A new one may yet be paid.
    enum class Refusals { Ignore, File };
    /// A request; true once its reply has been dealt with.
    using Check = std::shared_ptr<bool>;

    void OnFirstCreate() override;

    Check StartCheck(const std::string& order, Refusals refusals);
    Routine RunCheck(std::string order, Refusals refusals, Check check);
    Routine CheckInTurn(std::vector<std::string> orders);
};

/// In the start-up scene of the China build, holds the loader and asks the channel to log in.
class AndroidSDKScript : public Behaviour {
public:
    static void Describe(Type<AndroidSDKScript>& type);
    void Login();

private:
    void OnStart() override;
};
