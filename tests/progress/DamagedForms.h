#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Json.h"

/// What a stored record can turn into on a worn disk or in a player's text editor: cut short, or with any one value
/// replaced by one of the wrong type or an extreme one. Objects are searched all the way down; of a list, the first
/// element stands for the rest.
inline std::vector<std::string> DamagedForms(std::string_view sound) {
    using Engine::Json;
    static const std::vector<Json> wrongValues{Json("x"),
                                               Json(),
                                               Json(-1),
                                               Json(std::numeric_limits<int>::min()),
                                               Json(std::numeric_limits<int>::max()),
                                               Json(std::numeric_limits<std::int64_t>::min()),
                                               Json(std::numeric_limits<std::int64_t>::max()),
                                               Json(1e300),
                                               Json::Array({Json(-1)})};

    // Each value is damaged where it stands, and put back into copies of the objects and lists around it.
    using PlaceBack = std::function<Json(const Json&)>;
    std::vector<Json> forms;
    std::function<void(const Json&, const PlaceBack&)> damage = [&](const Json& value, const PlaceBack& placeBack) {
        for (const Json& wrong : wrongValues) forms.push_back(placeBack(wrong));
        if (value.IsObject()) {
            for (const auto& [name, member] : value.Members()) {
                damage(member,
                       [&, &name = name](const Json& replaced) { return placeBack(Json(value).Set(name, replaced)); });
            }
        } else if (value.IsArray() && value.Size() > 0) {
            damage(value.At(0), [&](const Json& replaced) {
                std::vector<Json> elements = value.Elements();
                elements.front() = replaced;
                return placeBack(Json::Array(elements));
            });
        }
    };
    const Json whole = Json::Parse(sound);
    damage(whole, [](const Json& replaced) { return replaced; });

    std::vector<std::string> texts{"", "7", std::string(sound.substr(0, sound.size() / 2)),
                                   std::string(sound.substr(0, sound.size() - 1))};
    for (const Json& form : forms) texts.push_back(form.Dump());
    return texts;
}
