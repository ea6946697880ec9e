/*
 * Reads, writes and keeps track of bundles of JSON templates, and makes scene objects from them.
 * Pack and Read are the two directions of one format, so a change to the header must be made in
 * both. LoadFromFile puts a bundle that Read accepts on a per-run list, turning a DataError into a
 * warning and null. Instantiate builds a template from the kept JSON and remembers the object
 * made, so that Unload can destroy it later. Unloading only clears the bundle's flag; the list
 * drops such bundles when it is next asked for.
 */
#include "engine/assets/AssetBundle.h"

#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/runtime/PerRun.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

constexpr std::string_view magic = "VBUNDLE\n";
// The mark, one byte for the form and four for the size: 8 + 1 + 4 = 13 bytes.
constexpr std::size_t headerSize = magic.size() + 1 + 4;

struct Loaded {
    std::vector<std::shared_ptr<AssetBundle>> bundles;
};

// Every access first removes the bundles unloaded since the last one. That may erase elements, so
// do not call this again while walking the list it returned.
std::vector<std::shared_ptr<AssetBundle>>& LoadedBundles() {
    auto& bundles = PerRun<Loaded>().bundles;
    std::erase_if(bundles, [](const auto& bundle) { return !bundle->IsLoaded(); });
    return bundles;
}

std::string Unpacked(std::string_view packed, std::uint32_t size, const std::string& name) {
    // zlib packs at most about a thousand to one: a header that claims more is refused before anything is allotted.
    if (size > packed.size() * 1100 + 64) {
        throw DataError(fmt::format("{}: {} compressed bytes cannot unpack to {}", name, packed.size(), size));
    }
    std::string contents(size, '\0');
    // Goes in as the room in the buffer and comes out as the number of bytes written.
    uLongf written = size;
    const int result = uncompress(reinterpret_cast<Bytef*>(contents.data()), &written,
                                  reinterpret_cast<const Bytef*>(packed.data()), static_cast<uLong>(packed.size()));
    // Contents longer than the header says fail inside zlib for lack of room; shorter ones succeed
    // there and are caught by comparing the count.
    if (result != Z_OK || written != size) {
        throw DataError(
            fmt::format("{}: the compressed contents do not unpack to the {} bytes of its header", name, size));
    }
    return contents;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::Read(std::string_view bytes, std::string name) {
    // The length is checked first, since the lines below index into the header.
    if (bytes.size() < headerSize || !bytes.starts_with(magic)) throw DataError(fmt::format("{}: not a bundle", name));
    const auto form = static_cast<Form>(bytes[magic.size()]);
    std::uint32_t size = 0;
    // Goes from the last byte to the first, as the lowest is stored first: 0, 1, 0, 0 gives 256.
    // The cast to unsigned keeps a byte of 128 or more from being extended with its sign over the
    // higher bits.
    for (int i = 3; i >= 0; --i) {
        size = size << 8U | static_cast<unsigned char>(bytes[magic.size() + 1 + static_cast<std::size_t>(i)]);
    }
    if (size > largestContents) throw DataError(fmt::format("{}: its contents of {} bytes are too large", name, size));
    const std::string_view body = bytes.substr(headerSize);
    std::string text;
    if (form == Form::Plain) {
        if (body.size() != size)
            throw DataError(fmt::format("{}: {} bytes of contents, not {}", name, body.size(), size));
        text = body;
    } else if (form == Form::Compressed) {
        text = Unpacked(body, size, name);
    } else {
        throw DataError(fmt::format("{}: the form '{}' is neither plain nor compressed", name, bytes[magic.size()]));
    }
    const Json contents = Json::Parse(text, name);
    const Json assets = contents["assets"];
    if (!assets.IsObject()) assets.Fail("expected an object of templates");
    // Checks the shape of every entry now, so that a wrong one refuses the whole bundle. What is
    // inside a template is not examined until Instantiate.
    for (const auto& [assetName, asset] : assets.Members()) {
        if (!asset.IsObject()) asset.Fail("expected a template");
    }
    auto bundle = std::make_shared<AssetBundle>();
    bundle->name = std::move(name);
    // Keeps the inner object, so assets are looked up directly by name. The bundle is not yet
    // marked as loaded nor on the list; LoadFromFile does both.
    bundle->contents = assets;
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Warning("{}: no such bundle", path);
        return nullptr;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // Names are compared without their folders, so a/x and b/x count as the same bundle.
    if (std::ranges::any_of(LoadedBundles(), [&](const auto& loaded) { return loaded->Name() == name; })) {
        Log::Warning("{}: a bundle of the name \"{}\" is already loaded", path, name);
        return nullptr;
    }
    try {
        auto bundle = Read(bytes.str(), path);
        // Read was given the path so that its errors name the file in full; from here the bundle
        // goes by its file name, which the check above compares.
        bundle->name = name;
        // Without this flag the next call of LoadedBundles would erase the bundle again.
        bundle->isLoaded = true;
        LoadedBundles().push_back(bundle);
        return bundle;
    } catch (const DataError& error) {
        Log::Warning("{}", error.what());
        return nullptr;
    }
}

std::string AssetBundle::Pack(const Json& assets, Form form) {
    const std::string text = Json::Object({{"assets", assets}}).Dump();
    std::string body = text;
    if (form == Form::Compressed) {
        uLongf packedSize = compressBound(static_cast<uLong>(text.size()));
        body.assign(packedSize, '\0');
        compress2(reinterpret_cast<Bytef*>(body.data()), &packedSize, reinterpret_cast<const Bytef*>(text.data()),
                  static_cast<uLong>(text.size()), Z_BEST_COMPRESSION);
        // The buffer was made as large as the worst case; compress2 has put the true length into
        // packedSize.
        body.resize(packedSize);
    }
    std::string bytes(magic);
    bytes += static_cast<char>(form);
    // The size of the text before compression, which Read needs to allot its buffer.
    const auto size = static_cast<std::uint32_t>(text.size());
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>(size >> (8U * static_cast<unsigned>(i)) & 0xFFU);
    return bytes + body;
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::AllLoaded() {
    return LoadedBundles();
}

void AssetBundle::UnloadAll(bool unloadAllLoadedObjects) {
    // Walks a copy of the list, which also keeps each bundle alive while it is being unloaded.
    for (const auto& bundle : AllLoaded()) bundle->Unload(unloadAllLoadedObjects);
}

std::vector<std::string> AssetBundle::AssetNames() const {
    std::vector<std::string> names;
    if (!contents.IsNull()) {
        for (const auto& [assetName, asset] : contents.Members()) names.push_back(assetName);
    }
    return names;
}

Ref<SceneObject> AssetBundle::Instantiate(std::string_view assetName) {
    if (contents.IsNull() || !contents.Has(assetName)) {
        Log::Warning("the bundle \"{}\" has no asset \"{}\"", name, assetName);
        return {};
    }
    try {
        const Asset<Template> asset = Template::FromJson(contents[assetName]);
        SceneObject& copy = asset->Instantiate();
        // Kept as a Ref, so an object destroyed elsewhere in the meantime is skipped by Unload.
        made.emplace_back(copy);
        return copy;
    } catch (const DataError& error) {
        Log::Warning("{}", error.what());
        return {};
    }
}

// Works after UnloadData too, since that leaves the made objects recorded. A second call finds
// nothing left to destroy.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    UnloadData();
    if (unloadAllLoadedObjects) {
        for (const Ref<SceneObject>& object : made) {
            if (object) Destroy(*object);
        }
    }
    made.clear();
    isLoaded = false;
}

}  // namespace Engine
