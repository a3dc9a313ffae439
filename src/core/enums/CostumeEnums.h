#pragma once

/// Where a costume piece is worn. Its number is the last digit of a costume id.
enum class EAvatarPart { Head = 1, Body, Pack };

/// How a costume piece is won.
enum class EUnlockType { None, Level, Chest, Endless };
