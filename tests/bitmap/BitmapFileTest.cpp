/*
 * Checks that reading a bitmap from disk gives the same picture or failure as decoding its bytes
 * in memory, and that a file that cannot be opened fails with a message giving its full path and
 * the reason. Apart from the test on a kernel file, the tests use paths in the fixture's scratch
 * folder and compare the picture or the text failureOf returns. Those that change the whole
 * process, by its descriptor limit or current folder, put it back before comparing.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/resource.h>
#endif

#include <exception>
#include <filesystem>

#include "AllocationWatch.h"
#include "BitmapBuilder.h"
#include "FailureText.h"
#include "PictureMatchers.h"
#include "ScratchFolder.h"
#include "bitmap/BitmapReader.h"
#include "seam/Errors.h"

namespace bitmaptest {
namespace {

namespace fs = std::filesystem;

class BitmapFile : public testing::Test {
  protected:
    fs::path write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const fs::path path = folder_ / name;
        writeFile(path, bytes);
        return path;
    }

    // Builds the whole text expected from failureOf. make_preferred changes the path it is called
    // on, hence the copy; on Windows it turns cg/h.bmp into cg\h.bmp, elsewhere it changes
    // nothing.
    static std::string cannotOpen(const fs::path& path, const std::string& reason) {
        return "CannotOpenFile: ファイル\"" + ui::displayedPath(fs::path(path).make_preferred()) +
               "\"は開けません。" + reason;
    }

    // Must stay above folder_, which is initialised from it: members are set up in the order they
    // are declared.
    ScratchFolder scratch_;
    const fs::path folder_ = scratch_.path();
};

TEST_F(BitmapFile, ReadsLikeTheSameBytesInMemory) {
    TestBitmap bitmap;
    // Two rows of two 8-bit pixels, each padded to 4 bytes, need 8 bytes. Five leave the second
    // stored row with its first pixel only.
    bitmap.pixels.resize(5);
    const auto bytes = bitmap.bytes();
    EXPECT_EQ(ui::readBitmapFile(write("cut.bmp", bytes)), ui::decodeBitmap(bytes));
}

TEST_F(BitmapFile, ZeroBytesAreAnEmptyPicture) {
    EXPECT_TRUE(ui::readBitmapFile(write("empty.bmp", {})).empty());
}

TEST_F(BitmapFile, ReadsNoMoreThanThePixelsNeed) {
    auto bytes = TestBitmap{}.bytes();
    // Adds 1 MiB after the pixels, so reading the file whole would need an allocation far above
    // the 4096 bytes allowed below.
    bytes.resize(bytes.size() + (1 << 20), 0xEE);
    const fs::path path = write("trailing.bmp", bytes);
    ui::Picture picture;
    EXPECT_LT(largestAllocationDuring([&] { picture = ui::readBitmapFile(path); }), 4096u);
    EXPECT_EQ(picture, ui::decodeBitmap(TestBitmap{}.bytes()));
}

// The kernel's own files report a size of 0 and still have content, which is read, not
// taken for an empty picture.
TEST_F(BitmapFile, FileReportingNoSizeIsReadToItsEnd) {
#if defined(_WIN32)
    const fs::path path = "Z:/proc/self/status";  // Wine's drive for the system's root
#else
    const fs::path path = "/proc/self/status";
#endif
    std::error_code error;
    // On failure file_size returns the largest value, not 0, so a system without this file skips
    // the test as well.
    if (fs::file_size(path, error) != 0 || error) {
        GTEST_SKIP() << "no file here reports a size of 0";
    }
    // The status text does not start with a bitmap's signature. This failure therefore shows that
    // the content was read, where trusting the size of 0 would have given an empty picture.
    EXPECT_EQ(failureOf([&] { ui::readBitmapFile(path); }), invalidBitmap);
}

TEST_F(BitmapFile, HeaderFailuresAreTheSameAsInMemory) {
    EXPECT_EQ(failureOf([&] {
                  // Three bytes end inside the 14-byte file header, so the failure is one of
                  // reading, although the signature is right.
                  ui::readBitmapFile(write("short.bmp", {'B', 'M', 0}));
              }),
              streamReadError);
    TestBitmap bitmap;
    bitmap.planes = 3;
    EXPECT_EQ(failureOf([&] { ui::readBitmapFile(write("planes.bmp", bitmap.bytes())); }),
              invalidBitmap);
}

TEST_F(BitmapFile, MissingFileIsNamedWithItsReason) {
    const fs::path path = folder_ / "missing.bmp";
    EXPECT_EQ(failureOf([&] { ui::readBitmapFile(path); }),
              cannotOpen(path, "指定されたファイルが見つかりません。"));
}

TEST_F(BitmapFile, MissingFolderIsAMissingPath) {
    // The cg folder is never created, so the reason names the path, not the file as in the test
    // above.
    const fs::path path = folder_ / "cg" / "h.bmp";
    EXPECT_EQ(failureOf([&] { ui::readBitmapFile(path); }),
              cannotOpen(path, "指定されたパスが見つかりません。"));
}

TEST_F(BitmapFile, FileInPlaceOfAFolderIsAMissingPath) {
    // Here cg is a one-byte file, so the path leads through something that is not a folder.
    const fs::path path = write("cg", {1}) / "h.bmp";
    EXPECT_EQ(failureOf([&] { ui::readBitmapFile(path); }),
              cannotOpen(path, "指定されたパスが見つかりません。"));
}

TEST_F(BitmapFile, FolderInPlaceOfTheFileIsDenied) {
    const fs::path path = folder_ / "h.bmp";
    fs::create_directory(path);
    EXPECT_EQ(failureOf([&] { ui::readBitmapFile(path); }),
              cannotOpen(path, "アクセスが拒否されました。"));
}

TEST_F(BitmapFile, UnreadableFileIsDenied) {
#if defined(_WIN32)
    GTEST_SKIP() << "Windows file permissions are access lists, not mode bits";
#else
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads every file whatever its permissions";
    }
#endif
    const fs::path path = write("locked.bmp", TestBitmap{}.bytes());
    // Shuts out the owner too, so the file has to be written first.
    fs::permissions(path, fs::perms::none);
    EXPECT_EQ(failureOf([&] { ui::readBitmapFile(path); }),
              cannotOpen(path, "アクセスが拒否されました。"));
}

TEST_F(BitmapFile, OverlongNameIsNamedWithItsReason) {
    // With its extension the name has 304 characters, above the usual limit of 255 for one name.
    const fs::path path = folder_ / (std::string(300, 'a') + ".bmp");
    EXPECT_EQ(failureOf([&] { ui::readBitmapFile(path); }),
              cannotOpen(path, "ファイル名または拡張子が長すぎます。"));
}

#if !defined(_WIN32)
// The failure is only looked at once the descriptors are back: the sanitizers' own checks
// need one to work.
TEST_F(BitmapFile, TooManyOpenFilesIsNamedWithItsReason) {
    // Written before the descriptors run out, since writing needs one too.
    const fs::path path = write("h.bmp", TestBitmap{}.bytes());
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit low = saved;
    // Lowers only the soft limit. The hard limit stays as it was, so an ordinary user may raise
    // the soft one again afterwards.
    low.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> taken;
    // Duplicates standard input until dup fails. Descriptors then stop at 63, and the reader finds
    // none free.
    for (int fd = ::dup(0); fd >= 0; fd = ::dup(0)) {
        taken.push_back(fd);
    }
    std::exception_ptr failure;
    try {
        ui::readBitmapFile(path);
    } catch (...) {
        failure = std::current_exception();
    }
    for (int fd : taken) {
        ::close(fd);
    }
    ::setrlimit(RLIMIT_NOFILE, &saved);
    // Rethrown inside failureOf, so the kept exception is turned into text the same way as in the
    // other tests.
    EXPECT_EQ(failureOf([&] { std::rethrow_exception(failure); }),
              cannotOpen(path, "システムはファイルを開くことができません。"));
}
#endif

#if defined(_WIN32)
// Another program has the file open and lets nobody read it meanwhile.
TEST_F(BitmapFile, FileHeldWithoutReadSharingIsNamedWithItsReason) {
    const fs::path path = write("h.bmp", TestBitmap{}.bytes());
    // A share mode of 0 refuses every further opening until the handle is closed, even from this
    // same process.
    const HANDLE held = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const std::string failure = failureOf([&] { ui::readBitmapFile(path); });
    ::CloseHandle(held);
    EXPECT_EQ(
        failure,
        cannotOpen(path, "プロセスはファイルにアクセスできません。別のプロセスが使用中です。"));
}
#endif

// A folder named outside the ANSI code page opens, and is named in full in the message.
TEST_F(BitmapFile, NonAsciiFolderOpensAndIsNamed) {
    const fs::path folder = folder_ / u8"ぽくたら";
    fs::create_directory(folder);
    const auto bytes = TestBitmap{}.bytes();
    writeFile(folder / "h.bmp", bytes);
    EXPECT_EQ(ui::readBitmapFile(folder / "h.bmp"), ui::decodeBitmap(bytes));
    // The missing file's own name is plain ASCII; it is the folder's name that the message must
    // carry intact.
    EXPECT_EQ(failureOf([&] { ui::readBitmapFile(folder / "a1.bmp"); }),
              cannotOpen(folder / "a1.bmp", "指定されたファイルが見つかりません。"));
}

// The game names its art relative to the current folder; the message names it in full.
TEST_F(BitmapFile, RelativePathIsNamedInFull) {
    const fs::path before = fs::current_path();
    fs::current_path(folder_);
    const std::string failure = failureOf([] { ui::readBitmapFile("cg/h.bmp"); });
    // The current folder belongs to the whole process, so it is restored before the check and
    // before the scratch folder goes away.
    fs::current_path(before);
    EXPECT_EQ(failure, cannotOpen(folder_ / "cg/h.bmp", "指定されたパスが見つかりません。"));
}

}  // namespace
}  // namespace bitmaptest
