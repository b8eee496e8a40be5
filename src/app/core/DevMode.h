#pragma once
// Whether this run was started with --dev. The development keys and cheats (spawning enemies,
// free gold, winning at once) work only then, so a player who presses number keys out of habit
// changes nothing. The application sets it once at start; tests switch it with a Scope.
class DevMode {
public:
    static bool IsOn();
    static void Set(bool on);

    // Sets the mode while it lives, putting back the previous one after.
    class Scope {
    public:
        explicit Scope(bool on);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        bool previous;
    };
};
