#pragma once

#include <string_view>

#include "core/text/Translations.h"

// Texts in the player's language. One that is missing is empty.
namespace MyDebug {

/// A text of the text table, with every "%%" and then every "##" replaced. The defaults make it ready for `Format`.
std::string Text(std::string_view id, std::string_view replace = "{0}", std::string_view replace2 = "{1}");
/// A text of the text table in a given language, as it stands.
std::string Text(std::string_view id, ELanguage elang);
/// The player's language out of a row's `names`, `desc` or the like, as it stands.
std::string Localised(const Translations& texts);
/// A text with every `mark` in it replaced.
std::string ReplaceAll(std::string text, std::string_view mark, std::string_view replacement);

/// The MD5 digest of a text, as 32 lower-case hexadecimal digits.
std::string Md5Sum(std::string_view strToEncrypt);

}  // namespace MyDebug
