/*
 * Turns a state machine as it is written into one that runs by position. Shorthands first expand
 * texts into objects with fields, and after loading the names of parameters and states are
 * resolved to indices, with a `FormatError` for a name that does not exist. An animator keeps its
 * values in the same order as the parameters here, so those indices serve for both. An override
 * controller parses no machine of its own: it checks its state names against the base and
 * exchanges clips.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

#include "base/parse.h"
#include "base/reflection.h"
#include "base/text.h"
#include "engine/animation/animator.h"

REGISTER_TYPE(Engine::AnimatorController);
REGISTER_TYPE(Engine::OverrideController);
REGISTER_TYPE(Engine::StateBehaviour);

namespace Engine {
namespace {

using Test = AnimatorCondition::Test;

// A literal gives both the type and the initial value, so `true` is a bool that starts at 1. A
// type word starts at 0, and is the only way to write a trigger.
AnimatorParameter ReadParameter(const std::string& name, const Json& json) {
    using enum AnimatorParameterType;
    // The same hash that `ParameterId` makes of a text, so that names and numbers find the same
    // parameter.
    const int id = Animator::IdOf(name);
    if (json.IsBoolean()) return {name, id, Bool, json.AsBoolean() ? 1.0 : 0.0};
    if (json.IsNumber()) return {name, id, json.IsInteger() ? Integer : Float, json.AsDouble()};

    constexpr std::pair<const char*, AnimatorParameterType> types[] = {
        {"float", Float}, {"int", Integer}, {"bool", Bool}, {"trigger", Trigger}};
    for (const auto& [word, type] : types) {
        if (json == Json(word)) return {name, id, type};
    }
    throw FormatError("the parameter \"" + name + "\" needs a value, or float, int, bool or trigger");
}

Json ExpandTransition(const Json& json) {
    if (!json.IsText()) return json;
    std::string text = json.AsText();
    Json fields = Json::Object();
    // Cuts clauses off the end, so they have to be written in the order if, after, fade. "Walk if
    // Speed > 0.1 after 0.5 fade 0.2" loses "0.2", then "0.5", then "Speed > 0.1", and "Walk"
    // remains as the target.
    for (const auto& [keyword, field] : {std::pair{" fade ", "fade"}, {" after ", "after"}, {" if ", "when"}}) {
        const size_t found = text.find(keyword);
        if (found == std::string::npos) continue;
        fields.Set(field, Trim(text.substr(found + std::string_view(keyword).size())));
        text.resize(found);
    }
    fields.Set("to", Trim(text));
    return fields;
}

}

bool AnimatorCondition::HoldsFor(double actual) const {
    switch (test) {
        case Test::Equal: return actual == value;
        case Test::NotEqual: return actual != value;
        case Test::Less: return actual < value;
        case Test::AtMost: return actual <= value;
        case Test::Greater: return actual > value;
        case Test::AtLeast: return actual >= value;
    }
    return false;
}

void AnimatorTransition::Describe(Reflect<AnimatorTransition>& type) {
    type.Field("to", &AnimatorTransition::to).Required();
    type.Field("when", &AnimatorTransition::when);
    type.Field("after", &AnimatorTransition::after);
    type.Field("fade", &AnimatorTransition::fade);
    type.Shorthand(ExpandTransition);
}

void AnimatorState::Describe(Reflect<AnimatorState>& type) {
    type.Field("clip", &AnimatorState::clip);
    type.Field("speed", &AnimatorState::speed);
    type.Field("speedParameter", &AnimatorState::speedParameter);
    type.Field("transitions", &AnimatorState::transitions);
    type.Field("behaviours", &AnimatorState::behaviours);
    // A text alone stands for the clip, and the other fields keep their defaults.
    type.Shorthand([](const Json& json) { return json.IsText() ? Json::Object({{"clip", json}}) : json; });
}

void AnimatorLayer::Describe(Reflect<AnimatorLayer>& type) {
    type.Field("states", &AnimatorLayer::states).Required();
    type.Field("any", &AnimatorLayer::any);
}

std::optional<size_t> AnimatorLayer::IndexOf(std::string_view state) const {
    const auto found = std::ranges::find(indexed, state, &AnimatorState::name);
    if (found == indexed.end()) return {};
    return found - indexed.begin();
}

void AnimatorController::Describe(Reflect<AnimatorController>& type) {
    type.Field("parameters", &AnimatorController::writtenParameters);
    type.Field("layers", &AnimatorController::layers);
    type.Field("fade", &AnimatorController::fade);
    type.Shorthand([](Json json) {
        // States written directly in the controller become its first layer, together with their
        // `any`. Layers that are listed as well move behind it, and so override it.
        if (!json.Find("states")) return json;
        Json layer = Json::Object({{"states", json.Take("states")}});
        if (json.Find("any")) layer.Set("any", json.Take("any"));
        if (!json.Find("layers")) json.Set("layers", Json::List());
        std::vector<Json>& all = json.Find("layers")->Items();
        all.insert(all.begin(), std::move(layer));
        return json;
    });
}

void AnimatorController::OnAfterLoad() {
    parameters.clear();
    // Parameters come first, because resolving the layers looks them up by name.
    for (const auto& [name, json] : writtenParameters) parameters.push_back(ReadParameter(name, json));
    for (AnimatorLayer& layer : layers) Resolve(layer);
}

std::vector<Shared<AnimationClip>> AnimatorController::Clips() const {
    std::vector<Shared<AnimationClip>> all;
    for (const AnimatorLayer& layer : Layers()) {
        for (const AnimatorState* state : layer.indexed) {
            // Asks the virtual `ClipOf`, so an override controller lists its replacements instead
            // of the clips they replace.
            const Shared<AnimationClip>& clip = ClipOf(*state);
            if (clip && std::find(all.begin(), all.end(), clip) == all.end()) all.push_back(clip);
        }
    }
    return all;
}

size_t AnimatorController::IndexOfParameter(const std::string& name) const {
    const auto found = std::ranges::find(parameters, name, &AnimatorParameter::name);
    if (found == parameters.end()) throw FormatError("there is no parameter \"" + name + "\"");
    return found - parameters.begin();
}

// Works in two passes: all states are indexed before any transition is resolved, since a
// transition may lead to a state written further down. `indexed` points into `states`, so the
// states have to stay in place afterwards.
void AnimatorController::Resolve(AnimatorLayer& layer) const {
    layer.indexed.clear();
    for (auto& [name, state] : layer.states) {
        state.name = name;
        if (!state.speedParameter.empty()) state.speedIndex = IndexOfParameter(state.speedParameter);
        layer.indexed.push_back(&state);
    }
    // An animator enters the state at position 0 without asking whether there is one.
    if (layer.indexed.empty()) throw FormatError("a layer needs a state");

    for (AnimatorTransition& transition : layer.any) Resolve(transition, layer);
    for (auto& [name, state] : layer.states) {
        for (AnimatorTransition& transition : state.transitions) Resolve(transition, layer);
    }
}

void AnimatorController::Resolve(AnimatorTransition& transition, const AnimatorLayer& layer) const {
    const std::optional<size_t> target = layer.IndexOf(transition.to);
    if (!target) throw FormatError("there is no state \"" + transition.to + "\"");
    transition.target = *target;
    // Always filled in here, because the animator reads the fade without checking for it.
    transition.fade = transition.fade.value_or(fade);
    transition.conditions.clear();
    if (transition.when.empty()) {
        // Without a condition the state plays through once before it is left. With a condition and
        // no `after`, the transition is due as soon as the condition holds.
        transition.after = transition.after.value_or(1);
        return;
    }
    for (const std::string& text : Split(transition.when, " and ")) {
        const AnimatorCondition& condition = transition.conditions.emplace_back(ParseCondition(Trim(text)));
        // One trigger among the conditions is enough. It lets a transition in `any` restart the
        // current state, as taking it uses the trigger up.
        transition.needsTrigger |= parameters[condition.parameter].type == AnimatorParameterType::Trigger;
    }
}

AnimatorCondition AnimatorController::ParseCondition(const std::string& text) const {
    constexpr std::pair<std::string_view, Test> signs[] = {{"==", Test::Equal},  {"!=", Test::NotEqual},
                                                           {"<=", Test::AtMost}, {">=", Test::AtLeast},
                                                           {"<", Test::Less},    {">", Test::Greater}};
    // The signs of two characters are tried first. Otherwise "Speed >= 2" would be split at ">"
    // and leave "= 2" as the number.
    for (const auto& [sign, test] : signs) {
        const size_t found = text.find(sign);
        if (found == std::string::npos) continue;
        // As a float, like the values that it is compared with: 0.1f is more than 0.1.
        return {IndexOfParameter(Trim(text.substr(0, found))), test,
                ParseFloat(Trim(text.substr(found + sign.size())))};
    }
    // Compares with the default value of 0, so "!seated" holds while the parameter is 0 and
    // "seated" holds for anything else.
    if (text.starts_with('!')) return {IndexOfParameter(text.substr(1)), Test::Equal};
    return {IndexOfParameter(text), Test::NotEqual};
}

void OverrideController::Describe(Reflect<OverrideController>& type) {
    type.Field("base", &OverrideController::base).Required();
    type.Field("clips", &OverrideController::clips);
}

// Takes the place of the base class's loading, since parameters and layers come from the base's
// machine. A name has to exist in at least one layer.
void OverrideController::OnAfterLoad() {
    for (const auto& [state, clip] : clips) {
        const auto hasState = [&name = state](const AnimatorLayer& layer) { return layer.states.Contains(name); };
        if (std::ranges::none_of(Layers(), hasState)) throw FormatError("there is no state \"" + state + "\"");
    }
}

// Goes by name alone, so a replacement applies in every layer that has a state of that name. The
// base may be an override too, and the outermost replacement wins.
const Shared<AnimationClip>& OverrideController::ClipOf(const AnimatorState& state) const {
    const Shared<AnimationClip>* replacement = clips.Find(state.name);
    return replacement ? *replacement : base->ClipOf(state);
}

}
