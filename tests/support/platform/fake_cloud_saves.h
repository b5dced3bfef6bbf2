/*
 * Keeps saved games in a map by file name and queues each answer until `Pump`, so no callback runs
 * inside the call that asked for it. The map and the flags are read at the call itself, so
 * changing them before the pump does not alter an answer already queued.
 */
#pragma once

#include <map>

#include "platform/cloud_saves.h"
#include "platform/later.h"

namespace Testing {

/// Cloud saves in memory. Nobody is signed in until a test says so.
class FakeCloudSaves : public Platform::CloudSaves {
public:
    struct File {
        std::string description;
        std::string text;
    };

    void Pump() override { later.Deliver(); }

    void Authenticate(Base::Action<bool> onComplete) override { later.Add(std::bind_front(onComplete, signedIn)); }
    void Open(const std::string& fileName, Base::Action<std::optional<SavedGame>> onComplete) override {
        // Opening does not create a file: an unknown name opens with an empty description and
        // enters the map only on commit.
        const SavedGame game{fileName, Find(fileName).description};
        later.Add(std::bind_front(onComplete, opens ? std::optional(game) : std::nullopt));
    }
    void Read(const SavedGame& game, Base::Action<std::optional<Base::Bytes>> onComplete) override {
        later.Add(std::bind_front(onComplete, Base::BytesOf(Find(game.fileName).text)));
    }
    void Commit(const SavedGame& game, Base::Bytes bytes, Base::Action<bool> onComplete) override {
        // With `commits` off, the earlier content stays and the caller is told false.
        if (commits) files[game.fileName] = {game.description, Base::TextOf(bytes)};
        later.Add(std::bind_front(onComplete, commits));
    }
    void List(Base::Action<std::optional<std::vector<SavedGame>>> onComplete) override {
        std::vector<SavedGame> games;
        for (const auto& [fileName, file] : files) games.push_back({fileName, file.description});
        later.Add(std::bind_front(onComplete, games));
    }
    void Delete(const SavedGame& game) override { files.erase(game.fileName); }

    // Returns a copy, or an empty `File` for an unknown name, so reading a missing save yields no
    // bytes rather than an error.
    File Find(const std::string& fileName) const { return files.contains(fileName) ? files.at(fileName) : File(); }

    bool signedIn = false;
    bool opens = true;
    bool commits = true;
    std::map<std::string, File> files;

private:
    Platform::Later later;
};

}
