#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Fields.h"

namespace Engine {

/// A counted handle to shared content.
template <class T>
using Asset = std::shared_ptr<T>;

/// Content, by its path under assets/ without the file's ending. "Sounds/Ui#click" is one member of a JSON file.
///
/// An asset type has a `Describe`, or makes itself with either or both of
///     static Asset<T> FromJson(const Json&);
///     static Asset<T> FromPath(std::string_view);  // for files that are not JSON; null falls back on JSON
namespace Assets {

// Files. A path that would lead out of the assets folder names no file.

void SetRoot(std::string folder);
/// Where a file, given with its ending, lies on disk.
std::string FullPath(std::string_view file);
bool FileExists(std::string_view file);
std::optional<std::string> ReadFile(std::string_view file);
/// A text asset by its name: the file of that path with the ending ".txt". Nothing when it is missing.
std::optional<std::string> FindText(std::string_view path);
/// The sorted names, with their endings, of all the files in a folder and below it.
std::vector<std::string> ListFiles(std::string_view folder);
/// The sorted paths of the JSON assets in a folder and below it.
std::vector<std::string> List(std::string_view folder);
/// Nothing when it is missing. Throws `DataError` when it does not parse.
std::optional<Json> FindJson(std::string_view path);
Json LoadJson(std::string_view path);

namespace Detail {

using Maker = std::function<Asset<void>(std::string_view path)>;

/// From the cache, a provider or `make`; null when none of them has it.
Asset<void> Find(const std::type_info& type, std::string_view path, const Maker& make);
void AddProvider(const std::type_info& type, std::string prefix, Maker provider);
void LogFailure(const DataError& error);
/// What `read` makes of the JSON asset of that path; null when there is none.
Asset<void> ReadJson(std::string_view path, Asset<void> (*read)(const Json& json));
[[noreturn]] void FailMissing(std::string_view path);

}  // namespace Detail

/// Makes an asset that is written in place, and so is not shared.
template <class T>
Asset<T> FromJson(const Json& json) {
    if constexpr (requires { T::FromJson(json); }) {
        return T::FromJson(json);
    } else if constexpr (requires(T & asset, Fields & fields) { asset.Describe(fields); }) {
        auto asset = std::make_shared<T>();
        ReadValue(*asset, json);
        return asset;
    } else {
        json.Fail("expected the path of an asset");
    }
}

/// Null when there is no such asset. Throws `DataError` when it is broken. A failure is never cached.
template <class T>
Asset<T> Find(std::string_view path) {
    return std::static_pointer_cast<T>(Detail::Find(typeid(T), path, [](std::string_view wanted) -> Asset<void> {
        if constexpr (requires { T::FromPath(wanted); }) {
            if (auto asset = T::FromPath(wanted)) return asset;
        }
        return Detail::ReadJson(wanted, [](const Json& json) -> Asset<void> { return FromJson<T>(json); });
    }));
}

/// Throws `DataError` when it is missing or broken.
template <class T>
Asset<T> Load(std::string_view path) {
    auto asset = Find<T>(path);
    if (!asset) Detail::FailMissing(path);
    return asset;
}

/// Null when it is missing, and also, with an error in the log, when it is broken.
template <class T>
Asset<T> TryLoad(std::string_view path) {
    try {
        return Find<T>(path);
    } catch (const DataError& error) {
        Detail::LogFailure(error);
        return nullptr;
    }
}

/// Derives the assets whose paths begin with `prefix`, such as the entries of a catalogue. The provider is asked before
/// the files, and answers null for what it does not have. The result lets a static constant do the registering.
template <class T>
bool AddProvider(std::string_view prefix, std::function<Asset<T>(std::string_view path)> provider) {
    Detail::AddProvider(typeid(T), std::string(prefix), std::move(provider));
    return true;
}

/// Forgets an asset, or every asset, that only the cache still holds.
void UnloadIfUnused(std::string_view path);
void UnloadUnused();
void Clear();

}  // namespace Assets

/// A field that holds an asset: its path, or the asset itself written in place.
template <class T>
struct FieldTraits<Asset<T>> {
    static void Read(Asset<T>& asset, const Json& json, const ReadContext&) {
        using Type = std::remove_const_t<T>;
        if (json.IsNull()) {
            asset = nullptr;
        } else if (json.IsString()) {
            // A broken asset is named from where it is asked for too, since the fault may be the asking.
            try {
                asset = Assets::Find<Type>(json.AsString());
            } catch (const DataError& error) {
                json.Fail(error.what());
            }
            if (!asset) json.Fail("there is no asset " + json.Dump());
        } else {
            asset = Assets::FromJson<Type>(json);
        }
    }

    static Json Write(const Asset<T>& asset) { return asset != nullptr; }
};

}  // namespace Engine
