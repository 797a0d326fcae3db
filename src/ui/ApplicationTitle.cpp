/*
 * Derives a title from the executable's file name, going by whole characters so that changing case
 * never splits a multi-byte one.
 */
#include "ui/ApplicationTitle.h"

#include <string_view>

#include "seam/Utf8.h"
#include "ui/LowerCase.h"

namespace ui {

std::string applicationTitle(const std::filesystem::path& executable) {
    const std::u8string file = executable.filename().u8string();
    std::string_view name(reinterpret_cast<const char*>(file.data()), file.size());
    // Without a full stop, find gives npos and the whole name stays; MYGAME.V2.EXE leaves MYGAME.
    name = name.substr(0, name.find('.'));
    std::string title;
    for (std::size_t at = 0; at < name.size();) {
        const std::string_view rest = name.substr(at);
        const std::size_t length = utf8Length(rest);
        if (length == 0) {
            // A byte that starts no character is kept as it is.
            title += rest.front();
            ++at;
            continue;
        }
        const char32_t c = decodeUtf8(rest);
        // Only the character at byte 0 keeps its case.
        appendUtf8(title, at == 0 ? c : lowerCase(c));
        at += length;
    }
    return title;
}

}  // namespace ui
