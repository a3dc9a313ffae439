#pragma once

#include <string>
#include <vector>

/// One text in every language, by language index.
using Translations = std::vector<std::string>;

/// The values of `RuntimeData::lang`.
namespace LanguageIndex {
inline constexpr int simplifiedChinese = 0;
inline constexpr int english = 1;
inline constexpr int traditionalChinese = 2;
inline constexpr int count = 3;
}  // namespace LanguageIndex

/// A language by name: its index + 1.
enum class ELanguage { None, Chinese, English, ChineseTraditional, Japanese };
