/*
 * Builds an indented text tree of a folder by recursion, one tab per level, with each folder's
 * line followed by its subfolders and then its files.
 */
#include "foundation/util/DebugUtils.h"

#include <filesystem>
#include <set>

#include "engine/core/Format.h"

namespace TelvaneX::DebugUtils {
namespace {

namespace fs = std::filesystem;

std::string Line(std::size_t depth, const fs::path& path, std::string_view label, std::uintmax_t bytes) {
    constexpr double bytesPerMegabyte = 1e6;
    // A path that ends in a separator has no file name, so "logs/" takes its name from the parent
    // path, "logs".
    const fs::path name = (path.has_filename() ? path : path.parent_path()).filename();
    return fmt::format("{}{} : {} = {:.4f} MB\n", std::string(depth, '\t'), name.string(), label,
                       static_cast<double>(bytes) / bytesPerMegabyte);
}

// Errors are caught at each level, so a subfolder that cannot be read loses only its own listing,
// and its parent's goes on.
std::string ListFolder(const fs::path& folder, std::size_t depth) {
    try {
        std::string folders;
        std::string files;
        std::uintmax_t totalBytes = 0;
        // The set sorts the entries, since a directory iterator promises no order.
        for (const fs::directory_entry& entry : std::set<fs::directory_entry>(fs::directory_iterator(folder), {})) {
            if (entry.is_regular_file()) {
                // Counts only the files directly in this folder; subfolders report their own
                // totals.
                totalBytes += entry.file_size();
                files += Line(depth + 1, entry.path(), "size", entry.file_size());
            } else if (entry.is_directory() && !entry.is_symlink()) {
                folders += ListFolder(entry.path(), depth + 1);
            }
        }
        return Line(depth, folder, "files size", totalBytes) + folders + files;
    } catch (const fs::filesystem_error& error) {
        return error.code() == std::errc::permission_denied ? "" : error.what();
    }
}

}  // namespace

std::string ListDirectory(std::string_view path) {
    return ListFolder(path, 1);
}

}  // namespace TelvaneX::DebugUtils
