#pragma once

#include "engine/render/model/MeshBuilder.h"

namespace Engine {

/// Builds a model from its tree of shapes; docs/content.md gives the format. Throws `DataError` on a faulty one.
MeshBuilder BuildModel(const Json& model);
/// With its params given these values, as a model that uses another does.
MeshBuilder BuildModel(const Json& model, const Json& with);

}  // namespace Engine
