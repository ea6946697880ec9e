/*
 * Stores a small tanh network as flat weight lists, reads and writes it as JSON, and evaluates it.
 * The constructor fixes the length of each list from the three sizes, and loading, evaluation and
 * the trainer's flat parameter list all rely on those lengths. Evaluation goes from the inputs to
 * the hidden values, then from those to the outputs.
 */
#include "engine/agents/Perceptron.h"

#include <cmath>

namespace Engine::Agents {
namespace {

// Also keeps the int products of two sizes in range: 4096 * 4096 is 16,777,216.
constexpr int largestLayer = 4096;

int ReadSize(const Json& json, std::string_view key) {
    const Json value = json.At(key);
    const int size = value.AsInt();
    if (size <= 0 || size > largestLayer) value.Fail("a layer needs between 1 and 4096 units");
    return size;
}

std::vector<float> ReadList(const Json& json, std::string_view key, std::size_t count) {
    const Json list = json.At(key);
    if (!list.IsArray()) list.Fail("expected a list of numbers");
    // An exact count matters because Evaluate indexes the weights by the layer sizes without
    // checking.
    if (list.Size() != count) list.Fail("expected " + std::to_string(count) + " numbers");
    std::vector<float> values;
    values.reserve(count);
    for (const Json& element : list.Elements()) {
        const float value = element.AsFloat();
        // One NaN or infinite weight would spread through the sums into the outputs.
        if (!std::isfinite(value)) element.Fail("a weight must be a finite number");
        values.push_back(value);
    }
    return values;
}

Json WriteList(const std::vector<float>& values) {
    Json list = Json::Array();
    for (const float value : values) list.Append(value);
    return list;
}

}  // namespace

Perceptron::Perceptron(int inputs, int hidden, int outputs)
    : inputs(inputs),
      hidden(hidden),
      outputs(outputs),
      hiddenWeights(static_cast<std::size_t>(inputs * hidden)),
      hiddenBiases(static_cast<std::size_t>(hidden)),
      outputWeights(static_cast<std::size_t>(hidden * outputs)),
      outputBiases(static_cast<std::size_t>(outputs)) {}

std::shared_ptr<Perceptron> Perceptron::FromJson(const Json& json) {
    if (!json.IsObject()) json.Fail("expected a network");
    // The sizes come first: the constructor sizes the lists, and those lengths are then the counts
    // that the JSON must match.
    auto network =
        std::make_shared<Perceptron>(ReadSize(json, "inputs"), ReadSize(json, "hidden"), ReadSize(json, "outputs"));
    Perceptron& n = *network;
    n.hiddenWeights = ReadList(json, "hiddenWeights", n.hiddenWeights.size());
    n.hiddenBiases = ReadList(json, "hiddenBiases", n.hiddenBiases.size());
    n.outputWeights = ReadList(json, "outputWeights", n.outputWeights.size());
    n.outputBiases = ReadList(json, "outputBiases", n.outputBiases.size());
    return network;
}

Json Perceptron::ToJson() const {
    return Json::Object({{"inputs", inputs},
                         {"hidden", hidden},
                         {"outputs", outputs},
                         {"hiddenWeights", WriteList(hiddenWeights)},
                         {"hiddenBiases", WriteList(hiddenBiases)},
                         {"outputWeights", WriteList(outputWeights)},
                         {"outputBiases", WriteList(outputBiases)}});
}

void Perceptron::Evaluate(std::span<const float> input, std::span<float> output) const {
    // Scratch space kept between calls to save allocations. It belongs to the network, so
    // evaluations of the same network must not overlap, even though the method is const.
    hiddenValues.resize(static_cast<std::size_t>(hidden));
    // Inputs beyond the network's size are ignored, and missing ones add nothing to the sum.
    const std::size_t given = std::min(input.size(), static_cast<std::size_t>(inputs));
    for (int h = 0; h < hidden; ++h) {
        // Each hidden unit owns one row of `inputs` weights: with 22 inputs, unit 2 starts at
        // index 44.
        const float* row = hiddenWeights.data() + static_cast<std::size_t>(h * inputs);
        float sum = hiddenBiases[static_cast<std::size_t>(h)];
        for (std::size_t i = 0; i < given; ++i) sum += row[i] * input[i];
        hiddenValues[static_cast<std::size_t>(h)] = std::tanh(sum);
    }
    const std::size_t wanted = std::min(output.size(), static_cast<std::size_t>(outputs));
    for (std::size_t o = 0; o < wanted; ++o) {
        const float* row = outputWeights.data() + o * static_cast<std::size_t>(hidden);
        float sum = outputBiases[o];
        for (int h = 0; h < hidden; ++h) sum += row[h] * hiddenValues[static_cast<std::size_t>(h)];
        // tanh keeps each action between -1 and 1.
        output[o] = std::tanh(sum);
    }
}

std::size_t Perceptron::ParameterCount() const {
    // For 22 inputs, 16 hidden units and 2 outputs this is 352 + 16 + 32 + 2 = 402.
    return hiddenWeights.size() + hiddenBiases.size() + outputWeights.size() + outputBiases.size();
}

std::vector<float> Perceptron::Parameters() const {
    std::vector<float> all;
    all.reserve(ParameterCount());
    // SetParameters walks the parts in this same order; change both together, or a trainer's
    // values land in the wrong lists.
    for (const auto* part : {&hiddenWeights, &hiddenBiases, &outputWeights, &outputBiases}) {
        all.insert(all.end(), part->begin(), part->end());
    }
    return all;
}

void Perceptron::SetParameters(std::span<const float> parameters) {
    std::size_t at = 0;
    for (auto* part : {&hiddenWeights, &hiddenBiases, &outputWeights, &outputBiases}) {
        // The layer sizes stay as they are: a short list leaves the remaining values at 0, and
        // surplus values are ignored.
        for (float& value : *part) value = at < parameters.size() ? parameters[at++] : 0.0f;
    }
}

}  // namespace Engine::Agents
