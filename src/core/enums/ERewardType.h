#pragma once

/// The kinds of reward, and of the cards that present them.
enum class ERewardType {
    None,  ///< No reward. As a card it is the chest.
    Coin,
    Character,
    Avatar,
    LevelUp,
    Gift,
    Stars,
};

/// A reward that waits for its card. It is never saved.
struct RewardData {
    ERewardType type = ERewardType::None;
    int param = 0;  ///< An amount, hero id, costume id or level.
};
