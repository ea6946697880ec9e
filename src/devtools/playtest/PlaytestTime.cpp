#include "devtools/playtest/PlaytestTime.h"

#include "foundation/game/GameCommon.h"

namespace Vessa {

std::string PlaytestTimeText(int milliseconds, bool showZeroTime) {
    // The game's labels draw the thousandths smaller, by a size tag that plain text leaves out.
    constexpr int thousandthsSize = 75;  // %
    std::string plain;
    bool inTag = false;
    for (const char c : GameCommon::FormatGameTime(milliseconds, showZeroTime, thousandthsSize)) {
        if (c == '<')
            inTag = true;
        else if (c == '>')
            inTag = false;
        else if (!inTag)
            plain += c;
    }
    return plain;
}

}  // namespace Vessa
