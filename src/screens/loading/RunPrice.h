#pragma once

namespace MyDebug {

/// Spends the stamina that a run costs. When there is too little it returns false and opens the stamina panel, for the
/// endless level with a toast that names the price.
bool PayForRun(bool isEndless);

}  // namespace MyDebug
