/*
 * Draws random intervals for a timer, turns an angle and a distance into a ground vector, samples
 * arcs, wraps integers and looks up bits per pixel by format code. These helpers do not call one
 * another. Timer keeps state between calls: its constructor draws the first timeout, and
 * UpdateTimer draws the next when the time it is fed reaches it.
 */
#include "game/ui/utilities/small_helpers.h"

#include <algorithm>

#include "base/interpolation.h"
#include "base/reflection.h"

namespace Game {

void SavedGameDataGameCenter::Describe(Reflect<SavedGameDataGameCenter>& type) {
    type.Field("deviceName", &SavedGameDataGameCenter::deviceName);
    type.Field("name", &SavedGameDataGameCenter::name);
    type.Field("modificationDate", &SavedGameDataGameCenter::modificationDate);
}

Timer::Timer(MinMaxFloat limits, Action<> callback) : callback(std::move(callback)), limits(limits) {
    SetNewRandomTimeOut();
}

void Timer::UpdateTimer(float value) {
    timer += value;
    if (timer < timeout) return;
    // The next interval is set up before the callback runs. Time past the timeout is dropped: at
    // 1.9 of 2, feeding 0.5 calls back once and leaves the timer at 0.
    SetNewRandomTimeOut();
    timer = 0;
    if (callback) callback();
}

void Timer::SetNewRandomTimeOut() { timeout = Engine::GetRandom().Range(limits.min, limits.max); }

Vector3 RadialOffset::GetVector3() const {
    const float radians = angle * degreesToRadians;
    return {distance * std::cos(radians), 0, distance * std::sin(radians)};
}

Vector3 Parabola::Sample(Vector3 start, Vector3 end, float height, float t) {
    constexpr float levelWithin = 0.1f;
    const Vector3 onLine = LerpUnclamped(start, end, t);
    const float fromMiddle = 2 * t - 1;
    // The arc is 0 at t = 0 and t = 1 and the full height at t = 0.5; at t = 0.25 it is 0.75 of
    // the height.
    const float arc = (1 - fromMiddle * fromMiddle) * height;
    if (std::abs(start.y - end.y) < levelWithin) return onLine + Direction::up * arc;

    const Vector3 travel = end - start;
    // For a rising travel of (1, 1, 0) the two cross products give (1, -1, 0), which points down,
    // and for a falling (1, -1, 0) they give (1, 1, 0). That is why the result is negated when the
    // end is higher.
    const Vector3 right = glm::cross(travel, Vector3(travel.x, 0, travel.z));
    const Vector3 up = Normalised(glm::cross(right, travel));
    return onLine + (end.y > start.y ? -up : up) * arc;
}

int Maths::RepeatInt(int value, int max) {
    return Saturate(Repeat(static_cast<float>(value), static_cast<float>(max)));
}

int TextureFormatHelper::GetBitsPerPixel(int format) {
    static const std::pair<int, std::vector<int>> formatsByBits[] = {
        {32, {4, 5, 14, 18, 19, 20}},
        {24, {3}},
        {16, {2, 7, 9, 13, 15, 16, 17}},
        {9, {22}},
        {8, {1, 12, 21, 24, 25, 27, 43, 44, 47}},
        {4,
         {10, 26, 28, 29, 32, 33, 34, 41, 42, 45, 46, 48, 49, 50, 51, 52, 53, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71}},
        {2, {30, 31}},
    };
    // No code stands in two lists, so the order of the lists does not affect the result.
    for (const auto& [bits, formats] : formatsByBits) {
        if (std::ranges::count(formats, format)) return bits;
    }
    return 0;
}

}
