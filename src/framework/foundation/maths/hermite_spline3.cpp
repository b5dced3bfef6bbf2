#include "framework/foundation/maths/hermite_spline3.h"

#include <algorithm>

#include "base/errors.h"
#include "base/interpolation.h"
#include "base/reflection.h"

REGISTER_TYPE(Zelvoran::Maths::HermiteSpline3);
REGISTER_TYPE(Zelvoran::Maths::HermiteSpline3::Node);

namespace Zelvoran::Maths {

using Base::Vector3;

void HermiteSpline3::Node::Describe(Base::Reflect<Node>& type) {
    type.Field("value", &Node::value);
    type.Field("gradient", &Node::gradient);
    type.Field("normalisedTime", &Node::normalisedTime);
}

// As stored, the nodes are already in time order and the length already summed.
void HermiteSpline3::Describe(Base::Reflect<HermiteSpline3>& type) {
    type.Field("nodesSortedByTime", &HermiteSpline3::nodesSortedByTime);
    type.Field("length", &HermiteSpline3::length);
}

Vector3 SplineHelper::Hermite::CalculateValue(Vector3 p0, Vector3 m0, Vector3 p1, Vector3 m1, float t) {
    return Base::Hermite(p0, m0, p1, m1, t);
}

Vector3 SplineHelper::Hermite::CalculateGradient(Vector3, Vector3 m0, Vector3, Vector3 m1, float t) {
    return Base::Lerp(m0, m1, t);
}

HermiteSpline3::HermiteSpline3(std::vector<Node> nodes) : nodesSortedByTime(std::move(nodes)) {
    for (size_t index = 1; index < nodesSortedByTime.size(); ++index) {
        length += glm::distance(nodesSortedByTime[index - 1].Value(), nodesSortedByTime[index].Value());
    }
    // A merge sort stays within the array even where times that are not numbers leave the order inconsistent.
    std::ranges::stable_sort(nodesSortedByTime, comparer);
}

HermiteSpline3::Sample HermiteSpline3::CalculateValueAndGradient(float normalisedTime) const {
    if (nodesSortedByTime.size() < 2) throw Base::InvalidOperationError("A spline needs at least two nodes");
    const auto second = begin() + 1;
    const auto last = end() - 1;
    const auto to = normalisedTime <= 0 ? second
                    : normalisedTime >= 1
                        ? last
                        : std::ranges::lower_bound(second, last, Node({}, {}, normalisedTime), comparer);
    const auto from = to - 1;
    const float t = (normalisedTime - from->NormalisedTime()) / (to->NormalisedTime() - from->NormalisedTime());
    return {SplineHelper::Hermite::CalculateValue(from->Value(), from->Gradient(), to->Value(), to->Gradient(), t),
            SplineHelper::Hermite::CalculateGradient(from->Value(), from->Gradient(), to->Value(), to->Gradient(), t)};
}

}
