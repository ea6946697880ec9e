#pragma once

#include <string>

#include "engine/assets/Assets.h"

/// The build numbers of this release, from the asset "BuildDetails".
struct BuildDetails {
    std::string iOS_buildNumber;
    std::string Android_bundleVersionCode;

    /// Looked up once; null when the asset is missing.
    static const BuildDetails* Instance() {
        static const auto instance = Engine::Assets::TryLoad<BuildDetails>("BuildDetails");
        return instance.get();
    }

    /// The numbers are set by hand with a release, so a running game has nothing to update.
    static void UpdateBuildDetails() {}

    void Describe(Engine::Fields& fields) {
        fields("iOS_buildNumber", iOS_buildNumber)("Android_bundleVersionCode", Android_bundleVersionCode);
    }

    [[nodiscard]] const std::string& BundleVersion() const { return Android_bundleVersionCode; }
};
