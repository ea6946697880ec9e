#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace Engine::Agents {

/// A fully connected network with one hidden layer, tanh on the hidden and the output units. Its weights are an asset:
///     { "inputs": 22, "hidden": 16, "outputs": 2, "hiddenWeights": [...], "hiddenBiases": [...],
///       "outputWeights": [...], "outputBiases": [...] }
/// with the weights row by row, one row a unit of the layer.
class Perceptron {
public:
    Perceptron() = default;
    Perceptron(int inputs, int hidden, int outputs);

    /// Throws `DataError` naming the place when a size or a list does not fit.
    static std::shared_ptr<Perceptron> FromJson(const Json& json);
    [[nodiscard]] Json ToJson() const;

    [[nodiscard]] int Inputs() const { return inputs; }
    [[nodiscard]] int Hidden() const { return hidden; }
    [[nodiscard]] int Outputs() const { return outputs; }

    /// `input` must have `Inputs()` values, `output` room for `Outputs()`. A missing input counts as 0.
    void Evaluate(std::span<const float> input, std::span<float> output) const;

    /// Every weight and bias in one list, for a trainer: hidden weights, hidden biases, output weights, output biases.
    [[nodiscard]] std::vector<float> Parameters() const;
    void SetParameters(std::span<const float> parameters);
    [[nodiscard]] std::size_t ParameterCount() const;

private:
    int inputs = 0;
    int hidden = 0;
    int outputs = 0;
    std::vector<float> hiddenWeights;
    std::vector<float> hiddenBiases;
    std::vector<float> outputWeights;
    std::vector<float> outputBiases;
    mutable std::vector<float> hiddenValues;
};

}  // namespace Engine::Agents
