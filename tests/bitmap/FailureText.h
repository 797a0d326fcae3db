#pragma once

#include <functional>
#include <string>

#include "seam/Errors.h"

namespace bitmaptest {

inline const std::string invalidBitmap = "InvalidBitmap: ビットマップイメージが不正です";
inline const std::string streamReadError = "StreamReadError: ストリームからの読み込みエラー";

// The error's type and its exact text in one string, so one comparison checks both.
inline std::string failureOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const ui::InvalidBitmap& e) {
        return std::string("InvalidBitmap: ") + e.what();
    } catch (const ui::StreamReadError& e) {
        return std::string("StreamReadError: ") + e.what();
    } catch (const ui::CannotOpenFile& e) {
        return std::string("CannotOpenFile: ") + e.what();
    }
    return "no failure";
}

}  // namespace bitmaptest
