// Status field of the world on show: the id of the environment that the scene wears.

#include "Status.h"
#include "gameplay/environment/EnvironmentSetter.h"

namespace Drive {
namespace {

const bool addedFields = AddStatusFields({
    {"environment",
     []() -> Engine::Json {
         return Vessa::EnvironmentSetter::Exists() ? Vessa::EnvironmentSetter::instance().EnvironmentID() : "";
     }},
});

}  // namespace
}  // namespace Drive
