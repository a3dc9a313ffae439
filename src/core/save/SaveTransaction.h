#pragma once

#include "platform/save/SaveStore.h"

/// Makes the writes of its scope reach the file together or not at all. Hold one wherever the game pays or grants:
///
///     const SaveTransaction transaction;
///     if (MyDebug::ChangeCoin(-price, true)) MyDebug::UnlockCharacter(id);
///
/// Transactions nest. One that an exception leaves takes its writes back, in RuntimeData too. Never hold one across a
/// `co_await`: nothing else would be saved meanwhile.
///
/// Whatever grants paid goods, or files or settles an order, must survive a power cut too, and must not be shown
/// before it is in the file:
///
///     SaveTransaction transaction(SaveTransaction::durable);
///     ShopItems::Grant(item);
///     if (!transaction.Commit()) return;  // Taken back: nothing happened.
class SaveTransaction {
public:
    enum Durability {
        untilKill,  ///< In the file when it ends; safe against a power cut from the next checkpoint.
        durable,    ///< Safe against a power cut when it ends. It waits for the disk.
    };

    explicit SaveTransaction(Durability durability = untilKill);
    ~SaveTransaction();

    /// Ends the transaction at once. False when its writes could not reach the file: they are then taken back, in
    /// RuntimeData too. Inside another transaction it returns true, and the outermost one decides.
    bool Commit();

    /// Whether the save took its last write. While it does not, take no money and file no order.
    static bool CanWrite();

private:
    SaveStore::Transaction transaction;
    bool isTakenBack = false;
};
