#pragma once

#include <map>
#include <string>
#include <string_view>

/// Named markers that tag frames, so that a measurement can tell which part of a test each frame belongs to.
namespace Engine::Profiler {

/// Tags this frame with the marker; costs a look-up.
void Sample(std::string_view marker);
/// The frames tagged with each marker since the start, or since `Clear`.
const std::map<std::string, int, std::less<>>& Samples();
void Clear();

}  // namespace Engine::Profiler
