/*
 * Builds the Japanese texts of the platform errors. A file that cannot be opened is reported with
 * its path and a sentence for the reason; the path is first made displayable, with bytes that are
 * not valid UTF-8 written as hexadecimal escapes.
 */
#include "ui/Errors.h"

#include <cstdint>
#include <cstdio>
#include <string_view>

namespace ui {

std::string openFailureText(OpenFailure reason) {
    switch (reason) {
        case OpenFailure::noSuchFile:
            return "指定されたファイルが見つかりません。";
        case OpenFailure::noSuchFolder:
            return "指定されたパスが見つかりません。";
        case OpenFailure::accessDenied:
        case OpenFailure::isFolder:
            return "アクセスが拒否されました。";
        case OpenFailure::nameTooLong:
            return "ファイル名または拡張子が長すぎます。";
        case OpenFailure::linkLoop:
            return "システムはファイル名を解決できません。";
        case OpenFailure::noDevice:
            return "指定されたデバイスが見つかりません。";
        case OpenFailure::tooManyOpenFiles:
            return "システムはファイルを開くことができません。";
        // Leaves the switch for the general sentence below. With no default label, a compiler can
        // warn when a new reason is added without a case.
        case OpenFailure::other:
            break;
    }
    return "ファイルを開けませんでした。";
}

namespace {

bool continuation(std::uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at the start of `bytes`, or 0 if there is none:
// no overlong forms, no surrogates, nothing above U+10FFFF.
std::size_t validSequence(std::string_view bytes) {
    const auto at = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
    // Reads the first byte unchecked, so the view must not be empty; the loop in displayedPath
    // guarantees that.
    const std::uint8_t lead = at(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    // These bounds apply to the second byte alone, the only one whose range depends on the lead
    // byte.
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    // C0 and C1 are left out because they could only start overlong forms of ASCII characters.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0, a second byte below A0 would be an overlong form; after ED, one above 9F would
        // encode a surrogate.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // After F0, a second byte below 90 would be overlong; after F4, one above 8F would pass
        // U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The size test comes first, so a sequence cut off at the end of the path is rejected before
    // its missing bytes are read.
    if (bytes.size() < length || at(1) < low || at(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!continuation(at(i))) {
            return 0;
        }
    }
    return length;
}

}  // namespace

std::string displayedPath(const std::filesystem::path& path) {
    const std::u8string name = path.u8string();
    const std::string_view bytes(reinterpret_cast<const char*>(name.data()), name.size());
    std::string shown;
    for (std::size_t i = 0; i < bytes.size();) {
        if (const std::size_t length = validSequence(bytes.substr(i))) {
            shown.append(bytes.substr(i, length));
            i += length;
        } else {
            // Room for the backslash, the x, two digits and the terminating zero.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<std::uint8_t>(bytes[i]));
            shown += escaped;
            // Moves on by one byte only, so a valid character after a broken one survives: E3 81
            // 41 is shown as \xE3\x81A.
            ++i;
        }
    }
    return shown;
}

CannotOpenFile::CannotOpenFile(const std::filesystem::path& fullPath, OpenFailure reason)
    : PlatformError("ファイル\"" + displayedPath(fullPath) + "\"は開けません。" +
                    openFailureText(reason)) {}

InvalidBitmap::InvalidBitmap() : PlatformError("ビットマップイメージが不正です") {}

StreamReadError::StreamReadError() : PlatformError("ストリームからの読み込みエラー") {}

NoTimerLeft::NoTimerLeft() : PlatformError("タイマーを取得できません") {}

}  // namespace ui
