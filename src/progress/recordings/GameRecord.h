#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/game/VessaSphereModels.h"

namespace Vessa {

/// The trace of one ball's run over a level: a short header and three channels sampled every so many physics steps.
/// Its one text form is a line of fourteen fields joined by '#'; every stored, shipped or replayed run has that form.
///
/// Sample k of a channel belongs to physics step k x the channel's rezolution. Each component is kept as the integer
/// round(x x 10^precision), ties to even, in single precision; so precision 3 keeps a position to the millimetre.
class GameRecord {
public:
    static constexpr char delimiterProps = '#';
    static constexpr char delimiterArray = '|';
    static constexpr char delimiterVector3 = ',';

    /// A new record: version 1, every channel sampled each step to three decimals, no samples.
    GameRecord() = default;
    /// Reads the text form. A text that fails to parse gives an invalid record with no samples, and says why in
    /// `problem`.
    explicit GameRecord(std::string_view encoded);
    /// The bytes as ASCII text, read as above.
    explicit GameRecord(const std::vector<std::uint8_t>& data);
    virtual ~GameRecord() = default;
    GameRecord(const GameRecord&) = default;
    GameRecord& operator=(const GameRecord&) = default;

    [[nodiscard]] std::string Encode() const;
    /// Empties the three channels; the header stays.
    void Clear();

    /// False once a text failed to parse. The loaders drop such a record.
    bool isValid = true;
    std::string problem;  // what made it invalid
    int formatVersion = 1;
    VessaSphereModels sphereModel = VessaSphereModels::none;
    float sphereHandling = 0.0f;
    float sphereTopSpeed = 0.0f;
    float gameTimeInSeconds = 0.0f;
    int positionRezolution = 1;
    int positionPrecision = 3;
    std::vector<Vector3> positions;
    int angularVelocityRezolution = 1;
    int angularVelocityPrecision = 3;
    std::vector<Vector3> angularVelocities;
    int groundNormalRezolution = 1;
    int groundNormalPrecision = 3;
    std::vector<Vector3> groundNormals;

    static std::string EncodeVector3List(const std::vector<Vector3>& list, int precision);
    /// Throws `std::invalid_argument` naming what is wrong.
    static std::vector<Vector3> DecodeVector3List(std::string_view encoded, int precision);
    static std::string EncodeVector3(const Vector3& vector, int precision);
    /// Throws `std::invalid_argument` naming what is wrong.
    static Vector3 DecodeVector3(std::string_view encoded, int precision);

private:
    void Decode(std::string_view encoded);
};

}  // namespace Vessa
