#pragma once

#include "engine/render/model/MeshBuilder.h"

namespace Engine {

/// Builds a model from its tree of shapes; docs/content.md gives the format. Throws `DataError` on a faulty one.
MeshBuilder BuildModel(const Json& model);

}  // namespace Engine
