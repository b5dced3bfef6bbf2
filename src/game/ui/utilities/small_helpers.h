#pragma once

#include "framework/foundation/maths/normal.h"
#include "game/prelude.h"

namespace Game {

template <class Number>
struct MinMax {
    Number min = 0;
    Number max = 0;
};
using MinMaxInt = MinMax<int>;
using MinMaxFloat = MinMax<float>;

/// Calls back again and again, at random intervals of the time that it is fed.
class Timer {
public:
    Timer(MinMaxFloat limits, Action<> callback);

    void UpdateTimer(float value);
    void SetNewRandomTimeOut();

private:
    Action<> callback;
    MinMaxFloat limits;
    float timeout = 0;
    float timer = 0;
};

/// An offset on the ground, by its distance and its angle in degrees from x towards z.
struct RadialOffset {
    float angle = 0;
    float distance = 0;

    Vector3 GetVector3() const;
};

/// What the player's cloud account keeps of a saved game.
struct SavedGameDataGameCenter {
    static void Describe(Reflect<SavedGameDataGameCenter>& type);

    std::string deviceName;
    std::string name;
    double modificationDate = 0;
};

namespace Parabola {
/// A point of the arc that stands `height` off the middle of the line from `start` to `end`.
Vector3 Sample(Vector3 start, Vector3 end, float height, float t);
}

namespace Maths {
using namespace Zelvoran::Maths;

/// Wraps into 0..max, also for negative values.
int RepeatInt(int value, int max);
}

namespace TextureFormatHelper {
/// 0 for a code that is not known.
int GetBitsPerPixel(int format);
}

}
