/*
 * Cuts enumerator names out of a compiler signature. The names are views into that text, which
 * must outlive them.
 */
#include "engine/base/EnumNames.h"

#include "engine/base/Strings.h"

std::vector<Enumerator> detail::EnumeratorsIn(std::string_view signature) {
    // "... [with auto ...values = {Side::Left, Side::Right, (Side)2}]"
    const std::size_t first = signature.find("= {") + 3;
    const std::string_view list = signature.substr(first, signature.rfind('}') - first);

    std::vector<Enumerator> named;
    int value = 0;
    for (const std::string_view spelling : Split(list, ',')) {
        const std::size_t start = spelling.find_last_of(":)") + 1;
        // "Side::Left" gives "Left"; "(Side)2" is skipped, but its value is still counted.
        if (start > 0 && spelling[start - 1] == ':') named.push_back({value, spelling.substr(start)});
        ++value;
    }
    return named;
}
