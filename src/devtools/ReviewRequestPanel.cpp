/*
 * Shows the stored review facts and lets two buttons change them through AskForReview, which is
 * read again after each tap.
 */
#include "devtools/ReviewRequestPanel.h"

#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "services/publisher/AskForReview.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(ReviewRequestPanel);

void ReviewRequestPanel::Describe(Engine::Fields& fields) {
    fields("mark", mark)("count", count)("facts", facts);
}

void ReviewRequestPanel::Start() {
    mark->AddListener(*this, [this] {
        AskForReview::SetHasSeenAskForReview();
        Report();
    });
    count->AddListener(*this, [this] {
        AskForReview::UpdateCountAskForReview();
        Report();
    });
    // The first report shows what was stored before any tap; later ones come only from the
    // buttons, so a change made elsewhere appears at the next tap.
    Report();
}

void ReviewRequestPanel::Report() {
    facts->SetText(fmt::format("REVIEW ASKED IN THIS VERSION: {}  TIMES: {}",
                               AskForReview::GetHasSeenAskForReview() ? "YES" : "NO",
                               AskForReview::GetCountAskForReview()));
}

}  // namespace Vessa
