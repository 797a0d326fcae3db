/*
 * Appends an access key to each menu caption that has non-ASCII text and no ampersand yet.
 */
#include "ui/AccessKeys.h"

#include <algorithm>

namespace ui {

namespace {

bool hasDoubleByteText(const std::string& caption) {
    return std::any_of(caption.begin(), caption.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

}  // namespace

std::vector<std::string> withAccessKeys(const std::vector<std::string>& captions) {
    std::vector<std::string> out;
    const auto count = static_cast<int>(captions.size());
    for (int i = 0; i < count; ++i) {
        const auto& caption = captions[i];
        // The letter follows from the position, even past captions left unchanged: three captions
        // get X, Y and Z. The cap of 25 keeps long menus at A instead of running below it.
        const char key = static_cast<char>('Z' - std::min(count - 1 - i, 25));
        const bool add = caption.find('&') == std::string::npos && hasDoubleByteText(caption);
        out.push_back(add ? caption + "(&" + key + ")" : caption);
    }
    return out;
}

}  // namespace ui
