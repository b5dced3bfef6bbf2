#pragma once

#include <vector>

#include "base/type_info.h"
#include "base/vector.h"

namespace Zelvoran::Maths {

namespace SplineHelper::Hermite {
/// `t` is not limited.
Base::Vector3 CalculateValue(Base::Vector3 p0, Base::Vector3 m0, Base::Vector3 p1, Base::Vector3 m1, float t);
/// A straight blend of the two tangents, not the derivative of the value.
Base::Vector3 CalculateGradient(Base::Vector3 p0, Base::Vector3 m0, Base::Vector3 p1, Base::Vector3 m1, float t);
}

/// A path of cubic segments over a time of 0 to 1. Outside its nodes the end segments go on.
class HermiteSpline3 {
public:
    /// Fixed once made, so a spline may share its nodes.
    class Node {
    public:
        static void Describe(Base::Reflect<Node>& type);

        // Reading a stored spline makes its nodes before filling them.
        Node() = default;
        Node(Base::Vector3 value, Base::Vector3 gradient, float normalisedTime)
            : value(value), gradient(gradient), normalisedTime(normalisedTime) {}

        Base::Vector3 Value() const { return value; }
        /// Per segment, however long a time that spans.
        Base::Vector3 Gradient() const { return gradient; }
        float NormalisedTime() const { return normalisedTime; }

    private:
        Base::Vector3 value;
        Base::Vector3 gradient;
        float normalisedTime = 0;
    };
    /// Orders nodes by time; a time that is not a number ranks with every other.
    struct NodeComparerByNormalisedTime {
        int Compare(const Node& x, const Node& y) const {
            return x.NormalisedTime() < y.NormalisedTime() ? -1 : x.NormalisedTime() > y.NormalisedTime() ? 1 : 0;
        }
        bool operator()(const Node& x, const Node& y) const { return Compare(x, y) < 0; }
    };
    static constexpr NodeComparerByNormalisedTime comparer{};

    struct Sample {
        Base::Vector3 value;
        Base::Vector3 gradient;
    };

    static void Describe(Base::Reflect<HermiteSpline3>& type);

    HermiteSpline3() = default;
    explicit HermiteSpline3(std::vector<Node> nodes);

    /// Of straight lines through the nodes in the order they were given.
    float Length() const { return length; }

    /// With fewer than two nodes these throw `InvalidOperationError`.
    Base::Vector3 CalculateValue(float normalisedTime) const { return CalculateValueAndGradient(normalisedTime).value; }
    Base::Vector3 CalculateGradient(float normalisedTime) const {
        return CalculateValueAndGradient(normalisedTime).gradient;
    }
    Sample CalculateValueAndGradient(float normalisedTime) const;

    auto begin() const { return nodesSortedByTime.begin(); }
    auto end() const { return nodesSortedByTime.end(); }

private:
    std::vector<Node> nodesSortedByTime;
    float length = 0;
};

}
