/*
 * Gives each test its own temporary directory, made as the fixture is constructed and deleted with
 * its contents by the destructor. Tests fill it through write and match an expected SourceError
 * through failsWith.
 */
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "tools/common/text_file.h"

/// A test with an empty folder to write asset sources in.
class SourceFolderTest : public testing::Test {
protected:
    ~SourceFolderTest() override { std::filesystem::remove_all(folder); }

    void write(const std::filesystem::path& name, const std::string& text) const {
        std::filesystem::create_directories((folder / name).parent_path());
        tools::writeText(folder / name, text);
    }

    static auto failsWith(const std::string& message) {
        return testing::ThrowsMessage<tools::SourceError>(testing::HasSubstr(message));
    }

    const std::filesystem::path folder = makeFolder();

private:
    static std::filesystem::path makeFolder() {
        // mkdtemp replaces the six X's in place, so the pattern has to be a writable string, which
        // afterwards holds the path of the new directory.
        std::string pattern = std::filesystem::temp_directory_path() / "asset-sources-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
        return pattern;
    }
};
