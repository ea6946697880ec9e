// The world-record check in the status: whether it is running, and the verdict of each race that it listed, newest
// first.
#include "Status.h"
#include "devtools/backend/ValidateWorldRecords.h"
#include "engine/core/Format.h"
#include "engine/scene/Scene.h"

namespace Drive {
namespace {

using Engine::Json;

const bool addedFields = AddStatusFields({
    {"worldRecordsChecking",
     [] {
         const auto check = Engine::Scene::FindComponent<Vessa::ValidateWorldRecords>();
         return check ? Json(check->IsChecking()) : Json();
     }},
    {"worldRecordsVerdicts",
     [] {
         std::vector<Json> verdicts;
         if (const auto check = Engine::Scene::FindComponent<Vessa::ValidateWorldRecords>()) {
             for (const std::string_view line : Engine::Split(check->Status(), '\n')) {
                 const auto open = line.rfind('[');
                 if (line.starts_with("Level ID") && open != std::string_view::npos)
                     verdicts.emplace_back(std::string(line.substr(open + 1, line.size() - open - 2)));
             }
         }
         return Json::Array(verdicts);
     }},
});

}  // namespace
}  // namespace Drive
