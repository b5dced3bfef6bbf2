#pragma once

#include <filesystem>

#include "desktop/plugin_stand_ins.h"
#include "platform/cloud_saves.h"

namespace Desktop {

/// Cloud saves in a folder that several data folders can share. A game is one file: a line of description, then its
/// bytes. Without a folder, authentication fails.
class FolderCloudSaves : public AnswersLater<Platform::CloudSaves> {
public:
    /// Removes the drafts that a killed game left in the folder, whether or not the player signs in later.
    explicit FolderCloudSaves(std::optional<std::filesystem::path> folder);

    void Authenticate(Base::Action<bool> onComplete) override;
    void Open(const std::string& fileName, Base::Action<std::optional<SavedGame>> onComplete) override;
    void Read(const SavedGame& game, Base::Action<std::optional<Base::Bytes>> onComplete) override;
    void Commit(const SavedGame& game, Base::Bytes bytes, Base::Action<bool> onComplete) override;
    void List(Base::Action<std::optional<std::vector<SavedGame>>> onComplete) override;
    void Delete(const SavedGame& game) override;
    /// A write that has begun is completed.
    void Finish() override;

private:
    struct File {
        std::string description;
        std::string contents;
    };

    /// Does the work now and answers at the next pump. Work that throws answers with an empty result.
    template <class Result, class Work>
    void Answer(Base::Action<Result> onComplete, Work work);
    const std::filesystem::path& Folder() const;
    std::filesystem::path PathOf(const std::string& fileName) const;
    File Load(const std::string& fileName) const;

    std::optional<std::filesystem::path> folder;
    bool authenticated = false;
};

}
