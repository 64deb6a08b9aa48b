// An empty folder of a test's own, removed with all that is in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "velmora-XXXXXX";
        // mkdtemp replaces the X's in place, so name holds the real path only once it succeeds.
        if (!mkdtemp(name.data())) throw std::runtime_error("can't make " + name);
        _path = name;
    }
    // A copy's destructor would remove the folder while the other still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // With an error_code, remove_all reports failure without throwing from the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};
