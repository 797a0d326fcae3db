#include "ui/Errors.h"

namespace ui {

std::string openFailureText(OpenFailure reason) {
    switch (reason) {
        case OpenFailure::noSuchFile:
            return "指定されたファイルが見つかりません";
        case OpenFailure::noSuchFolder:
            return "指定されたパスが見つかりません";
        case OpenFailure::accessDenied:
        case OpenFailure::isFolder:
            return "アクセスが拒否されました";
        case OpenFailure::other:
            break;
    }
    return "ファイルを開けませんでした";
}

CannotOpenFile::CannotOpenFile(const std::filesystem::path& fullPath, OpenFailure reason)
    : PlatformError("ファイル\"" + fullPath.string() + "\"は開けません。" +
                    openFailureText(reason)) {}

InvalidBitmap::InvalidBitmap() : PlatformError("ビットマップイメージが不正です") {}

StreamReadError::StreamReadError() : PlatformError("ストリームからの読み込みエラー") {}

NoTimerLeft::NoTimerLeft() : PlatformError("タイマーを取得できません") {}

}  // namespace ui
