#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

// Errors the platform raises inside a handler. Each carries the exact text the player
// sees; the application object catches them where it dispatched the message.
namespace ui {

class PlatformError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Why a file could not be opened; the text is the system's wording for it.
enum class OpenFailure {
    noSuchFile,
    noSuchFolder,
    accessDenied,
    isFolder,
    nameTooLong,
    linkLoop,
    noDevice,  // a socket, or a device without its driver
    tooManyOpenFiles,
    heldByAnotherProgram,  // opened elsewhere without leave to read it
    noAnswer,              // from the server the file lives on, in time
    other,
};

// The system's sentence for the reason, with its own closing "。".
std::string openFailureText(OpenFailure reason);

// A path as the player should read it: UTF-8 as it is, any byte that is not part of valid
// UTF-8 written as \xHH, where a replacement mark would hide which byte it was.
std::string displayedPath(const std::filesystem::path& path);

class CannotOpenFile : public PlatformError {
  public:
    CannotOpenFile(const std::filesystem::path& fullPath, OpenFailure reason);
};

class InvalidBitmap : public PlatformError {
  public:
    InvalidBitmap();
};

class StreamReadError : public PlatformError {
  public:
    StreamReadError();
};

class NoTimerLeft : public PlatformError {
  public:
    NoTimerLeft();
};

}  // namespace ui
