/*
 * Plays the part of a cloud save service with a plain folder. Each request with a callback does
 * its disk work at once, but the answer is queued and reaches the callback at a later delivery.
 * Authentication has to succeed first, since every path is built through a check that throws until
 * then. Errors thrown by the work are caught and reported, and the caller sees an empty answer.
 */
#include "desktop/folder_cloud_saves.h"

#include "base/text.h"
#include "base/uri.h"
#include "desktop/files.h"

namespace Desktop {

using namespace Base;

namespace {

constexpr const char* Extension = ".save";

}

// The result starts out value-initialised, so work that throws answers false or an empty optional.
// The queued answer copies what it needs because it outlives this call; the work may hold
// references, as it has run by the time this returns.
template <class Result, class Work>
void FolderCloudSaves::Answer(Action<Result> onComplete, Work work) {
    Result result{};
    CatchAndReport("Cloud folder", [&] { result = work(); });
    later.Add([onComplete, result] { onComplete(result); });
}

// A copy that was being written when the game was killed would otherwise stay until the next commit, which a game
// that quits before it has signed in never makes.
FolderCloudSaves::FolderCloudSaves(std::optional<std::filesystem::path> folder) : folder(std::move(folder)) {
    if (this->folder) RemoveStaleDraftsIn(*this->folder);
}

void FolderCloudSaves::Authenticate(Action<bool> onComplete) {
    Answer(onComplete, [this] {
        if (folder) CreateFolder(*folder);
        return authenticated = folder.has_value();
    });
}

void FolderCloudSaves::Open(const std::string& fileName, Action<std::optional<SavedGame>> onComplete) {
    // A name without a file loads as empty text, so opening a new game succeeds with an empty
    // description and creates nothing.
    Answer(onComplete, [&] { return SavedGame{fileName, Load(fileName).description}; });
}

void FolderCloudSaves::Read(const SavedGame& game, Action<std::optional<Bytes>> onComplete) {
    Answer(onComplete, [&] { return BytesOf(Load(game.fileName).contents); });
}

void FolderCloudSaves::Commit(const SavedGame& game, Bytes bytes, Action<bool> onComplete) {
    Answer(onComplete, [&] {
        // The first line break ends the description when the file is loaded, so breaks inside it
        // become spaces: "Week 1\nRich" is stored as "Week 1 Rich".
        ReplaceFile(PathOf(game.fileName), Replace(game.description, "\n", " ") + "\n" + TextOf(bytes));
        return true;
    });
}

void FolderCloudSaves::List(Action<std::optional<std::vector<SavedGame>>> onComplete) {
    Answer(onComplete, [this] {
        std::vector<SavedGame> games;
        std::error_code error;
        for (std::filesystem::directory_iterator entry(Folder(), error), end; !error && entry != end;
             entry.increment(error)) {
            // This passes over drafts too: "a.save.draft.Xy12Z9" has the extension ".Xy12Z9".
            if (entry->path().extension() != Extension) continue;
            const std::string fileName = UnescapeUrl(entry->path().stem().string());
            games.push_back({fileName, Load(fileName).description});
        }
        // An error also ends the loop, so it is checked afterwards, lest a partial list pass for a
        // whole one.
        if (error) throw IoError("Cannot read the cloud folder " + Folder().string() + ": " + error.message());
        return games;
    });
}

void FolderCloudSaves::Delete(const SavedGame& game) {
    CatchAndReport("Cloud folder", [&] {
        const std::filesystem::path path = PathOf(game.fileName);
        // Removing a file that is not there returns false without an error, and counts as done.
        if (std::error_code error; !remove(path, error) && error) {
            throw IoError("Cannot delete the saved game " + path.string() + ": " + error.message());
        }
    });
}

void FolderCloudSaves::Finish() {
    // Opening, then committing; a caller that keeps asking is not waited for.
    constexpr int mostRounds = 8;
    for (int round = 0; round < mostRounds && !later.Empty(); ++round) later.Deliver();
}

const std::filesystem::path& FolderCloudSaves::Folder() const {
    if (!authenticated) throw InvalidOperationError("The player is not signed in to cloud saves");
    return *folder;
}

std::filesystem::path FolderCloudSaves::PathOf(const std::string& fileName) const {
    return Folder() / (EscapeUrl(fileName) + Extension);
}

FolderCloudSaves::File FolderCloudSaves::Load(const std::string& fileName) const {
    const std::optional<std::string> text = ReadFile(PathOf(fileName));
    if (!text) return {};
    // Only the first break separates; the game's bytes may contain more of them. Nothing after it
    // is a valid empty game, while no break at all means a damaged file.
    const size_t lineEnd = text->find('\n');
    if (lineEnd == std::string::npos) throw FormatError("The saved game " + fileName + " is cut short");
    return {text->substr(0, lineEnd), text->substr(lineEnd + 1)};
}

}
