#pragma once

namespace MyDebug {

/// The moment at which a player who has not rated the game could be asked to. Nothing is asked.
void Rate();

}  // namespace MyDebug
