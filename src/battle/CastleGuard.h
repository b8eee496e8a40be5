#pragma once
// What guards a team's castle besides its units. The battle makes one for each team and steps
// it with the team; the unit kinds say what it is (UnitKinds registers the castle archers), so
// the battle core names no unit kind. A castle stays unguarded while no maker is registered.
#include <memory>

class Team;

class CastleGuard {
public:
    using Maker = std::unique_ptr<CastleGuard> (*)(Team& team);

    virtual ~CastleGuard() = default;
    virtual void Update() = 0;

    static void RegisterMaker(Maker maker);
    // The registered guard for the team, or none.
    static std::unique_ptr<CastleGuard> Make(Team& team);

private:
    static Maker maker;
};
