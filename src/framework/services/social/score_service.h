/*
 * Defines the vocabulary that social platforms and score services share: user interfaces, plain
 * score and achievement records, and the operations on them. IScores holds the score operations
 * alone, and IScoreService adds players and sign-in to them. Results are mostly delivered through
 * callbacks. WithoutScores lets a class with no scores satisfy IScores by throwing from each
 * operation.
 */
#pragma once

#include <string>
#include <vector>

#include "base/event.h"

namespace Engine {
// A forward declaration is enough here, because the texture is only named inside a Shared.
class Texture;
}

namespace Zelvoran::Social {

using namespace Base;

enum class UserState { Online, OnlineAndAway, OnlineAndBusy, Offline, Playing };

// Richer user interfaces inherit this one virtually, so a class that combines several of them has
// a single IUserProfile and implements each getter once.
class IUserProfile : public Tracked {
public:
    virtual std::string Id() const = 0;
    virtual std::string UserName() const = 0;
    virtual bool IsFriend() const = 0;
    virtual UserState State() const = 0;
    virtual Shared<Engine::Texture> Image() const = 0;
};
using UserProfiles = std::vector<Shared<IUserProfile>>;

/// The player at this device.
class ILocalUser : public virtual IUserProfile {
public:
    virtual bool Authenticated() const = 0;
    // Implementers supply this form; the overload with an extra text in IZelvoranLocalUser is
    // built on it.
    virtual void Authenticate(Action<bool> callback) = 0;
    virtual void LoadFriends(Action<bool> callback) = 0;
    virtual UserProfiles Friends() const = 0;
    virtual bool Underage() const = 0;
};

struct Score {
    std::string leaderboardId;
    std::string userId;
    // Has the same 64-bit type as the score passed to ReportScore, so a value keeps its full range
    // both ways.
    int64_t value = 0;
    int rank = 0;
};

/// Loading its scores fills it.
struct Leaderboard {
    // Set by the caller before LoadScores, to say which board is wanted.
    std::string id;
    // Read it only after LoadScores has called back with true; until then it holds the defaults, a
    // value of 0 and a rank of 0.
    Score localUserScore;
    std::vector<Score> scores;
};

struct Achievement {
    std::string id;
    double percentCompleted = 0;
};

struct AchievementDescription {
    std::string id;
    std::string title;
    std::string description;
};

/// The leaderboards and achievements of a social platform.
class IScores : public Tracked {
public:
    virtual Shared<Achievement> CreateAchievement() = 0;
    virtual void LoadAchievementDescriptions(Action<const std::vector<AchievementDescription>&> callback) = 0;
    virtual void LoadAchievements(Action<const std::vector<Achievement>&> callback) = 0;
    virtual void ReportProgress(const std::string& achievementId, double progress, Action<bool> callback) = 0;
    virtual void ShowAchievementsUI() = 0;

    virtual Shared<Leaderboard> CreateLeaderboard() = 0;
    virtual bool GetLoading(const Shared<Leaderboard>& leaderboard) = 0;
    // Reports through the leaderboard object itself, so the caller keeps hold of it until the
    // callback; the overload below hands over a list of scores instead.
    virtual void LoadScores(const Shared<Leaderboard>& leaderboard, Action<bool> callback) = 0;
    virtual void LoadScores(const std::string& leaderboardId, Action<const std::vector<Score>&> callback) = 0;
    virtual void ReportScore(int64_t score, const std::string& board, Action<bool> callback) = 0;
    virtual void ShowLeaderboardUI() = 0;
};

/// A system's own service of players, leaderboards and achievements, which `SocialScorePlatform` adapts.
class IScoreService : public IScores {
public:
    virtual Shared<ILocalUser> LocalUser() const = 0;
    // Takes the service's own kind of user, so an adapter has to unwrap its user before calling
    // this.
    virtual void Authenticate(ILocalUser& user, Action<bool> callback) = 0;
    virtual void LoadFriends(ILocalUser& user, Action<bool> callback) = 0;
    virtual void LoadUsers(const std::vector<std::string>& userIds, Action<const UserProfiles&> callback) = 0;
};

/// Fills in the operations of `IScores` for a class that has none: each throws `TError`.
template <class TBase, class TError>
class WithoutScores : public TBase {
public:
    // These are final, so a class built on this template cannot later supply one of them; it would
    // have to drop the template. The throw happens in the call itself and the callback never runs,
    // so callers must catch instead of waiting for false. TError needs a default constructor, and
    // TBase must declare all of these as virtual.
    Shared<Achievement> CreateAchievement() final { throw TError(); }
    void LoadAchievementDescriptions(Action<const std::vector<AchievementDescription>&>) final { throw TError(); }
    void LoadAchievements(Action<const std::vector<Achievement>&>) final { throw TError(); }
    void ReportProgress(const std::string&, double, Action<bool>) final { throw TError(); }
    void ShowAchievementsUI() final { throw TError(); }
    Shared<Leaderboard> CreateLeaderboard() final { throw TError(); }
    bool GetLoading(const Shared<Leaderboard>&) final { throw TError(); }
    void LoadScores(const Shared<Leaderboard>&, Action<bool>) final { throw TError(); }
    void LoadScores(const std::string&, Action<const std::vector<Score>&>) final { throw TError(); }
    void ReportScore(int64_t, const std::string&, Action<bool>) final { throw TError(); }
    void ShowLeaderboardUI() final { throw TError(); }
};

}
