/*
 * Holds one maker for the whole program; registering again replaces it.
 */
#include "battle/CastleGuard.h"

CastleGuard::Maker CastleGuard::maker = nullptr;

void CastleGuard::RegisterMaker(Maker newMaker) { maker = newMaker; }

std::unique_ptr<CastleGuard> CastleGuard::Make(Team& team) { return maker ? maker(team) : nullptr; }
