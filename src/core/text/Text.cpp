/*
 * Looks texts up by id and picks one language, giving an empty text for an unknown id or a
 * language that the row lacks.
 */
#include "core/text/Text.h"

#include "core/state/RuntimeData.h"
#include "core/tables/Res.h"
#include "platform/text/Md5.h"

namespace {

std::string InLanguage(const Translations& texts, int index) {
    return index >= 0 && index < std::ssize(texts) ? texts[index] : "";
}

}  // namespace

namespace MyDebug {

std::string Text(std::string_view id, std::string_view replace, std::string_view replace2) {
    const ResLanguage* row = Res::Instance().resLanguageData->Get(id);
    // The first replacement is already in place when "##" is sought, so a "##" within it is
    // replaced too.
    return row ? ReplaceAll(ReplaceAll(Localised(row->texts), "%%", replace), "##", replace2) : "";
}

std::string Text(std::string_view id, ELanguage elang) {
    const ResLanguage* row = Res::Instance().resLanguageData->Get(id);
    // English is 2 here but index 1 in the row; None becomes -1 and gives an empty text.
    return row ? InLanguage(row->texts, static_cast<int>(elang) - 1) : "";
}

std::string Localised(const Translations& texts) {
    return InLanguage(texts, RuntimeData::Instance().lang);
}

std::string ReplaceAll(std::string text, std::string_view mark, std::string_view replacement) {
    // Searching on after the replacement keeps a mark inside it from being replaced again.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + replacement.size())) {
        text.replace(at, mark.size(), replacement);
    }
    return text;
}

std::string Md5Sum(std::string_view strToEncrypt) {
    return Md5Hex(strToEncrypt);
}

}  // namespace MyDebug
