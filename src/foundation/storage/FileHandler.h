#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole text files in a folder. Nothing here throws: any failure gives false or nothing.
namespace Vessa::FileHandler {

/// Makes the folder when it is missing.
bool SaveFile(std::string_view filePath, std::string_view fileName, std::string_view content);
std::optional<std::string> LoadFile(std::string_view filePath, std::string_view fileName);
/// False when there was no such file.
bool DeleteFile(std::string_view filePath, std::string_view fileName);
/// Deletes all that the folder holds. False when there is no such folder.
bool ClearFolder(std::string_view folderPath);
/// The names of the plain files in the folder, in no order; none when there is no such folder.
std::vector<std::string> ListFiles(std::string_view folderPath);

}  // namespace Vessa::FileHandler
