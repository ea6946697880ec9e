/*
 * Finds assets by path below a root folder and caches them by path and type. Detail::Find is the
 * way in for typed assets: it looks in the cache, then asks the providers, then the type's own
 * maker, which may call back into it for the assets it contains. Parsed JSON files have a cache of
 * their own, shared by whatever is made from them. An asset leaves its cache when an unload finds
 * no other holder, while the JSON stays until Clear.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <typeindex>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace Engine::Assets {
namespace {

namespace fs = std::filesystem;

struct Provider {
    std::type_index type;
    std::string prefix;
    Detail::Maker make;
};

using Key = std::pair<std::string, std::type_index>;

std::string root;
std::map<Key, Asset<void>> cache;
// Whole files, keyed by path without the extension; a member named after '#' is looked up in its
// file's entry.
std::map<std::string, Json, std::less<>> documents;
// The assets being made at this moment, outermost first.
std::vector<Key> loading;

std::vector<Provider>& Providers() {
    static std::vector<Provider> providers;
    return providers;
}

// Refuses absolute paths and any ".." between slashes, even in a/../b, which would end up inside.
// A name such as a..b passes.
bool StaysInside(std::string_view file) {
    return !file.starts_with('/') && std::ranges::count(Split(file, '/'), "..") == 0;
}

// Providers are asked in the order they were added, and one that returns null passes the request
// on. An empty prefix matches every path.
Asset<void> Make(const Key& key, const Detail::Maker& make) {
    for (const Provider& provider : Providers()) {
        if (provider.type != key.second || !key.first.starts_with(provider.prefix)) continue;
        if (auto asset = provider.make(key.first)) return asset;
    }
    return make(key.first);
}

template <class Predicate>
bool Unload(const Predicate& wanted) {
    // They are freed after the walk, since an asset's destructor may come back here.
    std::vector<Asset<void>> unused;
    // A count of 1 means that the cache is the sole holder. Moving the pointer out leaves a null
    // entry, which the erase below removes; erasing during this loop would invalidate its
    // iterator. Find stores no null assets, so no other entry is affected.
    for (auto& [key, asset] : cache) {
        if (asset.use_count() == 1 && wanted(key.first)) unused.push_back(std::move(asset));
    }
    return std::erase_if(cache, [](const auto& entry) { return !entry.second; }) > 0;
}

}  // namespace

void SetRoot(std::string folder) {
    root = std::move(folder);
}

std::string FullPath(std::string_view file) {
    return fmt::format("{}/{}", root, file);
}

bool FileExists(std::string_view file) {
    std::error_code error;
    return StaysInside(file) && fs::is_regular_file(FullPath(file), error);
}

std::optional<std::string> ReadFile(std::string_view file) {
    // A file that is not there gives nullopt, while one that is there but can't be read throws.
    if (!FileExists(file)) return std::nullopt;
    auto bytes = Files::Read(FullPath(file));
    if (!bytes) throw DataError(fmt::format("{}: can't be read", file));
    return bytes;
}

std::optional<std::string> FindText(std::string_view path) {
    return ReadFile(fmt::format("{}.txt", path));
}

std::vector<std::string> ListFiles(std::string_view folder) {
    std::vector<std::string> files;
    std::error_code error;
    // With the error code, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : fs::recursive_directory_iterator(FullPath(folder), error)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(root));
    }
    std::ranges::sort(files);
    return files;
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> paths;
    for (fs::path file : ListFiles(folder)) {
        if (file.extension() == ".json") paths.push_back(file.replace_extension());
    }
    // Dropping the extension can change the order: a-b.json sorts before a.json, but a sorts
    // before a-b.
    std::ranges::sort(paths);
    return paths;
}

std::optional<Json> FindJson(std::string_view path) {
    // Splits at the last '#', so "units#tank" is the member tank of units.json, and "a#b#c" first
    // finds "a#b" by recursion. A missing file or member gives nullopt.
    if (const auto mark = path.rfind('#'); mark != std::string_view::npos) {
        const auto whole = FindJson(path.substr(0, mark));
        const std::string_view member = path.substr(mark + 1);
        return whole && whole->Has(member) ? std::optional(whole->At(member)) : std::nullopt;
    }
    if (const auto known = documents.find(path); known != documents.end()) return known->second;

    const std::string file = fmt::format("{}.json", path);
    const auto text = ReadFile(file);
    if (!text) return std::nullopt;
    // A missing file is not remembered, so it is looked for again next time.
    return documents.emplace(path, Json::Parse(*text, file)).first->second;
}

Json LoadJson(std::string_view path) {
    const auto json = FindJson(path);
    if (!json) Detail::FailMissing(path);
    return *json;
}

Asset<void> Detail::ReadJson(std::string_view path, Asset<void> (*read)(const Json& json)) {
    const auto json = FindJson(path);
    return json ? read(*json) : nullptr;
}

Asset<void> Detail::Find(const std::type_info& type, std::string_view path, const Maker& make) {
    const Key key(path, type);
    if (const auto cached = cache.find(key); cached != cache.end()) return cached->second;
    // A key already being made means a cycle, such as a template that contains itself through
    // another; without this check the makers would recurse without end.
    if (std::ranges::count(loading, key) > 0) throw DataError(fmt::format("{}: the asset contains itself", path));

    loading.push_back(key);
    const auto whenDone = [](auto* stack) { stack->pop_back(); };
    // Used for its destructor alone: it pops the key on every way out, exceptions included, and
    // frees nothing. A key left behind would make later loads of that asset fail as a cycle.
    const std::unique_ptr<std::vector<Key>, decltype(whenDone)> pop(&loading);
    auto asset = Make(key, make);
    // A null result is not cached, so a later call tries again.
    if (asset) cache.emplace(key, asset);
    return asset;
}

void Detail::AddProvider(const std::type_info& type, std::string prefix, Maker provider) {
    Providers().push_back({type, std::move(prefix), std::move(provider)});
}

void Detail::LogFailure(const DataError& error) {
    Log::Write(Log::Level::Error, error.what());
}

void Detail::FailMissing(std::string_view path) {
    throw DataError(fmt::format("{}: there is no such asset", FullPath(path)));
}

// Drops the path's entry for every type it was loaded as, where nobody else holds it.
void UnloadIfUnused(std::string_view path) {
    Unload([path](const std::string& cached) { return cached == path; });
}

void UnloadUnused() {
    // One asset may have held the last handle of another.
    while (Unload([](const std::string&) { return true; })) {
    }
}

void Clear() {
    // The cache is already empty when the old entries are destroyed, so a destructor that comes
    // back here does not meet a map being torn down. The root and the providers stay.
    std::exchange(cache, {});
    documents.clear();
}

}  // namespace Engine::Assets
