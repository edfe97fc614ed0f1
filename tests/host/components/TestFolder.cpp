/*
 * Names a temporary folder after the running test, empties it on entry and removes it at the end.
 */
#include "tests/host/components/TestFolder.h"

#include <gtest/gtest.h>

namespace tp::components::test {

TestFolder::TestFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    m_path =
        std::filesystem::temp_directory_path() /
        ("tp-java-" + std::string(info ? info->test_suite_name() : "") + "-" + (info ? info->name() : ""));
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
}

TestFolder::~TestFolder() {
    std::error_code error;
    // The error_code overload reports a failure without throwing out of the destructor.
    std::filesystem::remove_all(m_path, error);
}

} // namespace tp::components::test
