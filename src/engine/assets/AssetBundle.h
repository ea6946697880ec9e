#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Ref.h"

namespace Engine {

class SceneObject;
class Template;

/// Templates packed into one file, to be fetched apart from the game and loaded from a folder. A file starts with
/// "VBUNDLE\n", then 'P' (plain) or 'Z' (zlib), the size of the contents as four bytes, lowest first, and the contents:
/// JSON of the form {"assets": {"NAME": template, ...}}. A bundle is known by its file's name.
class AssetBundle {
public:
    enum class Form : char { Plain = 'P', Compressed = 'Z' };
    /// Larger contents are refused before they are unpacked.
    static constexpr std::uint32_t largestContents = 16U << 20U;

    /// Reads the bytes of a bundle; throws `DataError` naming `name` when they are not one.
    static std::shared_ptr<AssetBundle> Read(std::string_view bytes, std::string name);
    /// Loads a file and keeps the bundle among those in memory. Null, with a warning that names the file, when it
    /// is missing or broken, or when a bundle of its name is already loaded.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
    /// The bytes of a bundle of the given templates.
    static std::string Pack(const Json& assets, Form form);

    /// Those loaded and not yet unloaded, oldest first.
    static std::vector<std::shared_ptr<AssetBundle>> AllLoaded();
    static void UnloadAll(bool unloadAllLoadedObjects);

    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] std::vector<std::string> AssetNames() const;
    /// The templates by their names; null once the data is unloaded.
    [[nodiscard]] const Json& Assets() const { return contents; }
    [[nodiscard]] bool IsLoaded() const { return isLoaded; }
    /// A copy of the named template in the scene, or null with a warning when the bundle has no such asset or its
    /// data is unloaded.
    Ref<SceneObject> Instantiate(std::string_view assetName);
    /// Leaves the bundles in memory and drops its data; with `unloadAllLoadedObjects` the objects made from it go too.
    void Unload(bool unloadAllLoadedObjects);
    /// Drops the data and keeps the bundle, and what was made from it, as loaded.
    void UnloadData() { contents = Json(); }

private:
    std::string name;
    Json contents;
    std::vector<Ref<SceneObject>> made;
    bool isLoaded = false;
};

}  // namespace Engine
