#pragma once
// The lobby's dialogs by name, for `--open NAME` and play scripts: "settings", "reward" (the first
// milestone reward the carousel's zone card can pay now), "offline" (the offline store), "tickets"
// (the ticket pop-up with the tickets owed now) and "rate" (the rating dialog). Each opens over the
// lobby only.
namespace idlefort {

void RegisterLobbyScreens();

}  // namespace idlefort
