/*
 * Turns a recorded run into one line of text and back. The text has fourteen fields: five about
 * the run and the ball, then for each of positions, spins and ground normals a sampling step, a
 * number of decimals and the samples. Samples are stored as whole numbers scaled by a power of
 * ten, so each channel's precision must be known before its samples are read. The parsing helpers
 * throw on bad input, and Decode catches that and marks the record invalid. Encode and Decode must
 * keep the same field order.
 */
#include "progress/recordings/GameRecord.h"

#include <climits>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Vessa {

namespace {

/// Plain digits with a sign before them and white space around them.
int ParseInt(std::string_view piece, std::string_view what) {
    const std::optional<int> value = Engine::ParseNumber<int>(piece);
    if (!value) throw std::invalid_argument(fmt::format("{} is not a whole number: \"{}\"", what, piece));
    return *value;
}

float ParseFloat(std::string_view piece, std::string_view what) {
    const std::optional<float> value = Engine::ParseNumber<float>(piece);
    // Infinity and NaN can parse as floats, so they are turned away separately.
    if (!value || !std::isfinite(*value))
        throw std::invalid_argument(fmt::format("{} is not a number: \"{}\"", what, piece));
    return *value;
}

/// Playback divides by the rezolution and scales by ten to the precision: a damaged header must not reach it.
void CheckSampling(int rezolution, int precision, std::string_view channel) {
    if (rezolution <= 0)
        throw std::invalid_argument(fmt::format("the {} are sampled every {} steps", channel, rezolution));
    // Nine is the most decimals whose scale, 1000000000, still fits an int; at that precision only
    // components below about 2.147 in size can be stored.
    if (precision < 0 || precision > 9)
        throw std::invalid_argument(fmt::format("the {} keep {} decimals", channel, precision));
}

float Scale(int precision) {
    return std::pow(10.0f, static_cast<float>(precision));
}

int ToScaledInt(float component, float scale) {
    // The product is formed in single precision and rounded to nearest, ties to even (the default rounding mode).
    const float product = component * scale;
    // With scale 1000, 0.0625 becomes 62.5 and rounds to the even 62.
    const float rounded = std::nearbyint(product);
    // Converting a float outside int's range is undefined, so such values become INT_MIN. The test
    // is negated so that NaN, which fails every comparison, ends here too. The upper bound is
    // exclusive because a float cannot hold 2147483647.
    if (!(rounded >= -2147483648.0f && rounded < 2147483648.0f)) return INT_MIN;
    return static_cast<int>(rounded);
}

}  // namespace

GameRecord::GameRecord(std::string_view encoded) {
    Decode(encoded);
}

// The bytes are viewed as text without a copy; the vector has to live only until the constructor
// returns.
GameRecord::GameRecord(const std::vector<std::uint8_t>& data)
    : GameRecord(std::string_view(reinterpret_cast<const char*>(data.data()), data.size())) {}

// Does not throw for malformed text: the caller has to look at isValid. Fields beyond the
// fourteenth are ignored.
void GameRecord::Decode(std::string_view encoded) {
    const std::vector<std::string_view> fields = Engine::Split(encoded, delimiterProps);
    std::size_t next = 0;
    // Each call hands out the next field, so the order of the statements below is the format
    // itself. The name passed in appears in the error if the text ends early.
    const auto field = [&](std::string_view what) {
        if (next >= fields.size()) throw std::invalid_argument(fmt::format("the text ends before the {}", what));
        return fields[next++];
    };
    try {
        formatVersion = ParseInt(field("format version"), "the format version");
        sphereModel = static_cast<VessaSphereModels>(ParseInt(field("ball model"), "the ball model"));
        sphereHandling = ParseFloat(field("handling"), "the handling");
        sphereTopSpeed = ParseFloat(field("top speed"), "the top speed");
        gameTimeInSeconds = ParseFloat(field("play time"), "the play time");
        positionRezolution = ParseInt(field("positions' rezolution"), "the positions' rezolution");
        positionPrecision = ParseInt(field("positions' precision"), "the positions' precision");
        // Checked before the samples are decoded, because decoding already divides by the scale
        // made from this precision.
        CheckSampling(positionRezolution, positionPrecision, "positions");
        positions = DecodeVector3List(field("positions"), positionPrecision);
        angularVelocityRezolution = ParseInt(field("spins' rezolution"), "the spins' rezolution");
        angularVelocityPrecision = ParseInt(field("spins' precision"), "the spins' precision");
        CheckSampling(angularVelocityRezolution, angularVelocityPrecision, "spins");
        angularVelocities = DecodeVector3List(field("spins"), angularVelocityPrecision);
        groundNormalRezolution = ParseInt(field("ground normals' rezolution"), "the ground normals' rezolution");
        groundNormalPrecision = ParseInt(field("ground normals' precision"), "the ground normals' precision");
        CheckSampling(groundNormalRezolution, groundNormalPrecision, "ground normals");
        groundNormals = DecodeVector3List(field("ground normals"), groundNormalPrecision);
    } catch (const std::invalid_argument& failure) {
        problem = failure.what();
        Engine::Log::Info("Game Record not valid: {}\n{}", problem, encoded);
        // A failure may come after some channels were filled, so all three are emptied. The plain
        // values read before it stay as they are.
        Clear();
        isValid = false;
    }
}

std::string GameRecord::Encode() const {
    // Argument 0 is the delimiter, reused between all fields; 1 to 14 are the fields in the order
    // Decode reads them.
    return fmt::format(
        "{1}{0}{2}{0}{3:.5f}{0}{4:.5f}{0}{5:.3f}{0}{6}{0}{7}{0}{8}{0}{9}{0}{10}{0}{11}{0}{12}{0}{13}{0}{14}",
        delimiterProps, formatVersion, static_cast<int>(sphereModel), sphereHandling, sphereTopSpeed, gameTimeInSeconds,
        positionRezolution, positionPrecision, EncodeVector3List(positions, positionPrecision),
        angularVelocityRezolution, angularVelocityPrecision,
        EncodeVector3List(angularVelocities, angularVelocityPrecision), groundNormalRezolution, groundNormalPrecision,
        EncodeVector3List(groundNormals, groundNormalPrecision));
}

void GameRecord::Clear() {
    positions.clear();
    angularVelocities.clear();
    groundNormals.clear();
}

std::string GameRecord::EncodeVector3List(const std::vector<Vector3>& list, int precision) {
    std::string text;
    // Only a guess at the length, to save reallocations; longer samples still fit.
    text.reserve(list.size() * 16);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text += delimiterArray;
        text += EncodeVector3(list[i], precision);
    }
    return text;
}

std::vector<Vector3> GameRecord::DecodeVector3List(std::string_view encoded, int precision) {
    // A channel needs at least one sample, so a record encoded after Clear cannot be decoded
    // again.
    if (encoded.empty()) throw std::invalid_argument("a channel has no samples");
    std::vector<Vector3> list;
    for (const std::string_view sample : Engine::Split(encoded, delimiterArray))
        list.push_back(DecodeVector3(sample, precision));
    return list;
}

std::string GameRecord::EncodeVector3(const Vector3& vector, int precision) {
    const float scale = Scale(precision);
    // At precision 2 the vector (1.5, -0.25, 2) is written as 150, -25 and 200.
    return fmt::format("{1}{0}{2}{0}{3}", delimiterVector3, ToScaledInt(vector.x, scale), ToScaledInt(vector.y, scale),
                       ToScaledInt(vector.z, scale));
}

Vector3 GameRecord::DecodeVector3(std::string_view encoded, int precision) {
    const std::vector<std::string_view> parts = Engine::Split(encoded, delimiterVector3);
    // Parts after the third are ignored.
    if (parts.size() < 3)
        throw std::invalid_argument(fmt::format("a sample has fewer than three parts: \"{}\"", encoded));
    const float scale = Scale(precision);
    Vector3 vector;
    // Undoes the scaling: 150 at precision 2 gives 1.5. Digits beyond the precision were lost in
    // encoding, so a decoded value can differ from the recorded one by about half a step.
    for (int i = 0; i < 3; ++i) vector[i] = static_cast<float>(ParseInt(parts[i], "a sample's part")) / scale;
    return vector;
}

}  // namespace Vessa
