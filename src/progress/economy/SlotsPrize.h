#pragma once

namespace Vessa {

/// What one reel of the slot machine stops on.
enum class SlotsPrize { Nothing, CoinsFew, CoinsMany, TicketsFew, TicketsMany, RVTicket, Jackpot };

}  // namespace Vessa
