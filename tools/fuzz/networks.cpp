// The weights of a learned opponent's network, as the race's template names them.

#include <vector>

#include "AssetCheck.h"
#include "engine/agents/Perceptron.h"

// Builds a network from the input's JSON, checks its parameter count against its layer sizes and
// evaluates it once.
void Fuzz::Prepare() {}

void Fuzz::Read(std::string_view input) {
    CheckAsset(input, "Agents/Fuzz.json", [](const Engine::Json& json) {
        const auto network = Engine::Agents::Perceptron::FromJson(json);
        const std::size_t count = network->ParameterCount();
        // For 22 inputs, 16 hidden units and 2 outputs: 352 + 16 + 32 + 2 = 402.
        Require(count == static_cast<std::size_t>(network->Inputs() * network->Hidden() + network->Hidden() +
                                                  network->Hidden() * network->Outputs() + network->Outputs()),
                "a weight for every connection and a bias for every unit");
        // The input decides the layer sizes, so both buffers take theirs from the network.
        const std::vector<float> input(static_cast<std::size_t>(network->Inputs()), 0.5f);
        std::vector<float> output(static_cast<std::size_t>(network->Outputs()), 0.0f);
        network->Evaluate(input, output);
        // A NaN output fails too, as both comparisons are false for it.
        for (const float value : output) Require(value >= -1.0f && value <= 1.0f, "outputs within -1 .. 1");
    });
}
