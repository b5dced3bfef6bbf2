#pragma once

#include <vector>

#include "base/colour.h"

namespace Base {

class Json;

/// Colours along 0..1, blended between its stops and level outside them. Without stops it is white.
/// Content writes a list of colours, spread evenly, or of [position, colour] pairs.
class Gradient {
public:
    struct Stop {
        float position = 0;
        Colour colour;

        bool operator==(const Stop&) const = default;
    };

    Gradient() = default;
    Gradient(Colour start, Colour end) : stops{{0, start}, {1, end}} {}
    /// The stops may come in any order.
    explicit Gradient(std::vector<Stop> stops);

    static Gradient FromJson(const Json& json);
    Json ToJson() const;

    Colour Evaluate(float position) const;
    const std::vector<Stop>& Stops() const { return stops; }

    bool operator==(const Gradient&) const = default;

private:
    std::vector<Stop> stops;
};

}
