#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

// A folder of one test's own under the system's temporary folder, removed with it. Test
// processes run side by side (ctest -j, or several under Wine sharing one temporary folder),
// so the name carries the test's name and a random part, and the folder counts as ours only
// if this call created it.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::random_device random;
        const auto base = std::filesystem::temp_directory_path() / ("pokutara-" + testName());
        for (int attempt = 0; attempt < 100; ++attempt) {
            auto candidate = base;
            candidate += "-" + std::to_string(random());
            if (std::filesystem::create_directory(candidate)) {
                path_ = candidate;
                return;
            }
        }
        throw std::runtime_error("no free name for a scratch folder at " + base.string());
    }

    // Never throws: a folder left behind must not end the test run.
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }

    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;

    // The running test's name, kept to letters, digits and '-', and short enough to leave
    // room for the files a test writes inside.
    static std::string testName() {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = test ? std::string(test->test_suite_name()) + "-" + test->name() : "";
        std::replace_if(
            name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '-');
        return name.substr(0, 60);
    }
};
