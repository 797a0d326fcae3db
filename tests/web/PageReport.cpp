// Runs the one case the page's address names (?case=Suite.Name) and leaves its outcome in
// the page, for the browser's tests to read; without a case, lists them all there.
#include <emscripten.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// Writes as much of the name as fits and returns its whole length in bytes.
EM_JS(int, pageCaseNamed, (char* name, int size), {
    const named = new URLSearchParams(location.search).get("case") || "";
    stringToUTF8(named, name, size);
    return lengthBytesUTF8(named);
});

EM_JS(void, pageListCase, (const char* name),
      { (window.contractCases = window.contractCases || []).push(UTF8ToString(name)); });

EM_JS(void, pageReportCase, (int passed, const char* failures),
      { window.contractOutcome = {passed : !!passed, failures : UTF8ToString(failures)}; });

class ReportToPage : public testing::EmptyTestEventListener {
  public:
    void OnTestPartResult(const testing::TestPartResult& part) override {
        if (part.failed()) {
            failures_ += std::string(part.file_name() ? part.file_name() : "") + ":" +
                         std::to_string(part.line_number()) + ": " + part.message() + "\n";
        }
    }
    void OnTestEnd(const testing::TestInfo& test) override {
        pageReportCase(test.result()->Passed(), failures_.c_str());
    }

  private:
    std::string failures_;
};

std::string caseInAddress() {
    std::string name;
    const auto length = static_cast<std::size_t>(pageCaseNamed(name.data(), 0));
    name.resize(length + 1);
    pageCaseNamed(name.data(), static_cast<int>(name.size()));
    name.resize(length);
    return name;
}

void listCases() {
    const auto& tests = *testing::UnitTest::GetInstance();
    for (int suite = 0; suite < tests.total_test_suite_count(); ++suite) {
        const auto& cases = *tests.GetTestSuite(suite);
        for (int i = 0; i < cases.total_test_count(); ++i) {
            const std::string name = std::string(cases.name()) + "." + cases.GetTestInfo(i)->name();
            pageListCase(name.c_str());
        }
    }
}

}  // namespace

int main() {
    testing::InitGoogleTest();
    const std::string caseNamed = caseInAddress();
    if (caseNamed.empty()) {
        listCases();
        return 0;
    }
    GTEST_FLAG_SET(filter, caseNamed);
    testing::UnitTest::GetInstance()->listeners().Append(new ReportToPage);
    return RUN_ALL_TESTS();
}
