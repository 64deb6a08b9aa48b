// The way to the bounties, from the hub's button and from the main quest.
#pragma once

// Goes back to a hunt that is under way; otherwise opens the board, or the list while no bounty is accepted.
void OpenBounties();
