#pragma once

#include "arguments.h"
#include "greedy_buyer.h"
#include "simulation.h"
#include "support/engine/finger.h"

namespace Playtest {

/// Carries out the commands of a script, which docs/playtest.md lists.
class Player {
public:
    Player(Simulation& game, uint64_t seed);

    /// Throws when the command fails.
    void Perform(Arguments line);

private:
    void Wait(Arguments& arguments);
    void Away(Arguments& arguments);
    void Suspend(Arguments& arguments);
    void Relaunch(Arguments& arguments);
    void Clock(Arguments& arguments);
    void Resize(Arguments& arguments);
    void Tap(Arguments& arguments);
    void Hold(Arguments& arguments);
    void Drag(Arguments& arguments);
    void Wheel(Arguments& arguments);
    void Back(Arguments& arguments);
    void Type(Arguments& arguments);
    void Expect(Arguments& arguments);
    void ExpectNo(Arguments& arguments);
    void Saved(Arguments& arguments);
    void ExpectSaved(Arguments& arguments);
    void PrintScreen(Arguments& arguments);
    void Screenshot(Arguments& arguments);
    void Next(Arguments& arguments);
    void Monkey(Arguments& arguments);
    void Greedy(Arguments& arguments);
    void ExpectReached(Arguments& arguments);
    void Income(Arguments& arguments);

    void MonkeyMove();
    Vector2 RandomPoint();
    /// Mostly something that takes taps, since few points do.
    Vector2 RandomTarget();

    Simulation& game;
    Testing::Finger finger;
    GreedyBuyer buyer;
    /// The monkey's own, so that it does not change the game's luck.
    Random random;
};

}
