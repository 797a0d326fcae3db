/*
 * Turns failures into the finished sentences the player reads. The reason for a failed open picks
 * a fixed sentence and the path is made printable; CannotOpenFile joins the two, while the other
 * errors carry one fixed text each. The message is complete once the constructor has run, so a
 * catcher needs nothing but what().
 */
#include "seam/Errors.h"

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "seam/Utf8.h"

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
        case OpenFailure::heldByAnotherProgram:
            return "プロセスはファイルにアクセスできません。別のプロセスが使用中です。";
        case OpenFailure::noAnswer:
            return "サーバーから応答がありませんでした。";
        case OpenFailure::other:
            // Leaves the switch for the general sentence below, which also answers a value outside
            // the enumeration.
            break;
    }
    return "ファイルを開けませんでした。";
}

std::string displayedPath(const std::filesystem::path& path) {
    const std::u8string name = path.u8string();
    const std::string_view bytes(reinterpret_cast<const char*>(name.data()), name.size());
    std::string shown;
    for (std::size_t i = 0; i < bytes.size();) {
        // Length 0 means this byte starts no valid character, so it alone is escaped and the scan
        // resumes one byte on.
        if (const std::size_t length = utf8Length(bytes.substr(i))) {
            shown.append(bytes.substr(i, length));
            i += length;
        } else {
            // Exactly a backslash, x, two digits and the closing null; the cast below keeps a
            // negative char from printing as eight digits.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<std::uint8_t>(bytes[i]));
            shown += escaped;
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
