/*
 * Draws the platform account's state into the panel's texts and buttons. Awake wires the clicks
 * and refreshes once; after that Refresh runs on each Update and derives everything from the
 * current status, so no handler here has to update the panel itself. A name taken over from the
 * account leaves through OnPlayerNameChanged, whether the player tapped for it or it was set
 * automatically.
 */
#include "flow/account/PlatformAccountSettingsGUI.h"

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "services/account/PlatformAccount.h"

namespace Vessa {
namespace {

using PlatformAccount::Status;
using enum PlatformAccount::ConnectionState;

std::string TitleFor(const Status& status) {
    if (status.state == Connected) return "<color=#2FBF4F>●</color> Connected as " + status.playerName;
    return status.state == Connecting ? "Connecting…" : PlatformAccount::ProviderName();
}

// Each result is a literal, so the view stays valid after the return. Empty text means there is
// nothing to say.
std::string_view HintFor(const Status& status) {
    if (status.state == Connected) return status.hasLinkConflict ? "account conflict (unresolved)" : "";
    if (status.state == Connecting) return "";
    return status.needsSystemSignIn ? "Sign in through your system's settings to connect."
                                    : "Compare your highest level with other players.";
}

}  // namespace

REGISTER_COMPONENT(PlatformAccountSettingsGUI);

void PlatformAccountSettingsGUI::Describe(Engine::Fields& fields) {
    fields("box", box)("title", title)("hint", hint);
    fields("buttonConnect", buttonConnect)("buttonUseName", buttonUseName)("buttonLeaderboard", buttonLeaderboard);
}

void PlatformAccountSettingsGUI::Awake() {
    buttonConnect->onClick.Add(*this, PlatformAccount::Connect);
    buttonUseName->onClick.Add(*this, &PlatformAccountSettingsGUI::UseName);
    buttonLeaderboard->onClick.Add(*this, PlatformAccount::ShowLeaderboard);
    PlatformAccount::PlayerNameAutoSet.Add(*this, [this](const std::string& name) { OnPlayerNameChanged(name); });
    Refresh();
}

void PlatformAccountSettingsGUI::Refresh() {
    const Status& status = PlatformAccount::GetStatus();
    box->SetActive(status.state != NotAvailable);
    title->text = TitleFor(status);
    hint->text = HintFor(status);
    // An empty hint has its whole object switched off, not just its text cleared.
    hint->Object().SetActive(!hint->text.empty());
    // When the system's settings must be used to sign in, the hint says so in place of this
    // button.
    buttonConnect->Object().SetActive(status.state == NotConnected && !status.needsSystemSignIn);
    buttonUseName->Object().SetActive(PlatformAccount::CanUseName());
    buttonLeaderboard->Object().SetActive(status.state == Connected);
}

void PlatformAccountSettingsGUI::UseName() {
    // Without a value no name was taken over, and the event stays silent.
    if (const std::optional<std::string> name = PlatformAccount::UseNameAsPlayerName()) OnPlayerNameChanged(*name);
}

}  // namespace Vessa
