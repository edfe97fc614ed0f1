#pragma once

#include <filesystem>

namespace tp::components::test {

// An empty folder of its own for the running test, removed when it ends.
class TestFolder {
public:
    TestFolder();
    ~TestFolder();
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace tp::components::test
