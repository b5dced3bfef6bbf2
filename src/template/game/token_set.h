#pragma once

#include <vector>

#include "framework/core/disposable.h"
#include "template/prelude.h"

namespace Template {

/// The holds on something that stays on while any of them lives. A token may outlive the set, and be disposed twice.
class TokenSet : public Tracked {
public:
    /// One hold: disposing it releases it from its set.
    class Token : public IDisposable {
    public:
        explicit Token(TokenSet& owner) : set(owner) {}
        void Dispose() override {
            if (set) set->Release(*this);
        }

    private:
        Ref<TokenSet> set;
    };

    Event<> HasEmptied;

    bool Empty() const { return tokens.empty(); }
    Shared<Token> Take() {
        Shared<Token> token = MakeShared<Token>(*this);
        tokens.push_back(token);
        return token;
    }
    void Release(const IDisposable& token) {
        if (std::erase_if(tokens, [&](const auto& held) { return held.Get() == &token; }) && Empty()) HasEmptied();
    }
    void ReleaseAll() {
        if (!std::exchange(tokens, {}).empty()) HasEmptied();
    }

private:
    std::vector<Shared<IDisposable>> tokens;
};

}
