/*
 * Reads and writes whole files and reports failure through return values. WriteAtomically writes a
 * draft next to the target, flushes it and renames it over the target, so that a reader meets the
 * old content or the new.
 */
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/base/Log.h"

namespace fs = std::filesystem;

namespace {

bool WriteAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        // A write may be interrupted or take only part of the content; the loop goes on with what
        // is left.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return true;
}

}  // namespace

std::optional<std::string> Files::Read(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    std::ifstream stream(file, std::ios::binary);
    if (error || !stream) return std::nullopt;
    std::string content(size, '\0');
    // A file that has shrunk since it was measured counts as unreadable.
    if (!stream.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return content;
}

bool Files::WriteAtomically(const fs::path& file, std::string_view content) {
    if (file.has_parent_path()) MakeFolder(file.parent_path());
    // In the same folder, since a rename can't cross file systems.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
    const bool written = descriptor >= 0 && WriteAll(descriptor, content) && fdatasync(descriptor) == 0 &&
                         rename(draft.c_str(), file.c_str()) == 0;
    // Logged before close and unlink, which may change errno.
    if (!written) Log::Error("can't write {0}: {1}", file.string(), std::strerror(errno));
    if (descriptor < 0) return false;
    close(descriptor);
    if (!written) unlink(draft.c_str());
    return written;
}

bool Files::MakeFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // Judged by the outcome, so a folder that existed already is fine.
    return fs::is_directory(folder, error) && access(folder.c_str(), W_OK | X_OK) == 0;
}

bool Files::StaysInside(std::string_view relativePath) {
    if (relativePath.empty() || relativePath.find('\0') != relativePath.npos) return false;
    const fs::path path(relativePath);
    // Whole parts are compared: "a..b" passes, "a/../b" does not.
    return !path.has_root_path() && std::ranges::none_of(path, [](const fs::path& part) { return part == ".."; });
}
