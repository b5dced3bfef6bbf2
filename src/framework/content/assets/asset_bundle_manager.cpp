/*
 * Turns requests for named assets into bundle downloads and loads, advanced frame by frame.
 * LoadAsset only records an entry on a request shared by name; OnFrame updates the downloader,
 * then moves each request on: find its bundle, wait for that and its dependencies, load the asset,
 * report to the entries. Setup must come first, because the manifest and then the mapping arrive
 * through this same path and other lookups rest on both. Loaded bundles and downloads under way
 * sit in two maps by bundle name, which requests poll. Callbacks may re-enter the manager, so the
 * loops work on copies.
 */
#include "framework/content/assets/asset_bundle_manager.h"

#include "base/reflection.h"
#include "engine/scene/game_object.h"
#include "framework/core/notifications/core_notifications.h"
#include "framework/foundation/device/application_helper.h"
#include "platform/device.h"

namespace Zelvoran {

REGISTER_TYPE(AssetBundleManager);
REGISTER_TYPE(AssetBundleManager::DefaultDownloader);

// The object itself is tried before its components, so asking for Engine::GameObject yields the
// object. The caller hears either a completion or a failure, not both.
void AssetBundleManager::LoadEntry::OnComplete(const Shared<Engine::Object>& loaded) {
    const TypeInfo* wanted = FindType(type);
    const std::string wantedName = wanted ? wanted->Name() : type.name();
    if (loaded->GetType().Is(type)) {
        Operation.OnComplete(loaded);
    } else if (const auto gameObject = loaded.As<Engine::GameObject>()) {
        for (const Shared<Engine::Component>& component : gameObject->Components()) {
            // The first matching component wins, and returning here keeps the failure below from
            // being reported as well.
            if (component->GetType().Is(type)) return Operation.OnComplete(component);
        }
        Operation.OnFailed(MakeShared<AssetBundleManager::Error>("Cannot find component of type: " + wantedName +
                                                                 " on the loaded GameObject"));
    } else {
        Operation.OnFailed(MakeShared<AssetBundleManager::Error>(
            "Cannot convert requested object type: Requested type: " + wantedName +
            ": Recieved type: " + loaded->GetType().Name()));
    }
}

bool AssetBundleManager::LoadEntry::Cancel() {
    // Held as Shared for the whole call, since the cancel callback run inside RemoveEntry may make
    // others let go of the request.
    const Shared<AssetBundleManager::LoadRequest> request = Request;
    return request && request->RemoveEntry(*this);
}

bool AssetBundleManager::LoadRequest::RemoveEntry(ILoadEntry& entry) {
    // Once finished, the entries have been moved out by Finish and are being told their result, so
    // a cancel comes too late.
    if (finished) return false;
    // Entries are matched by address, so two callers waiting for the same asset and type stay
    // distinct.
    const auto found =
        std::ranges::find_if(loadEntryList, [&](const Shared<ILoadEntry>& each) { return each.Get() == &entry; });
    if (found == loadEntryList.end()) return false;
    // The list may hold the last reference, so this copy keeps the entry alive for OnCancel.
    // Erasing before the callback means that a second cancel made inside it finds nothing and
    // returns false. A request left without entries still loads to its end.
    const Shared<ILoadEntry> kept = *found;
    loadEntryList.erase(found);
    kept->OnCancel();
    return true;
}

void AssetBundleManager::LoadRequest::Finish(const std::function<void(ILoadEntry&)>& report) {
    // Set before the first callback: from here on RemoveEntry and OnCancel return false, and
    // LoadAsset refuses to join this request.
    finished = true;
    // Moving the list out means that a second Finish, as in the catch of UpdateRequest, has nobody
    // left to tell. The clear that follows is needed because a moved-from vector has unspecified
    // contents.
    const std::vector<Shared<ILoadEntry>> entries = std::move(loadEntryList);
    loadEntryList.clear();
    // Every caller hears once, even after one of them throws; the first such error goes on afterwards.
    std::exception_ptr thrown;
    for (const Shared<ILoadEntry>& entry : entries) {
        try {
            report(*entry);
        } catch (...) {
            // With three entries of which the second throws, the third is still told, and then the
            // second's error is rethrown.
            if (!thrown) thrown = std::current_exception();
        }
    }
    if (thrown) std::rethrow_exception(thrown);
}

// All entries get the same error object, which carries the request so that a receiver can read its
// AssetName.
void AssetBundleManager::LoadRequest::Fail() {
    const auto error = MakeShared<Error>(Ref<LoadRequest>(this));
    Finish([&](ILoadEntry& entry) { entry.OnFailed(error); });
}

bool AssetBundleManager::LoadRequest::OnCancel() {
    if (finished) return false;
    Finish([](ILoadEntry& entry) { entry.OnCancel(); });
    return true;
}

std::string AssetBundleManager::ManifestAssetBundleName() { return Helper::ApplicationHelper::CurrentPlatformName(); }

void AssetBundleManager::OnWake() {
    Manager::OnWake();
    // OnFrame uses the downloader without a null check, and there is none until Setup creates it
    // and enables the manager.
    SetEnabled(false);
}

void AssetBundleManager::Setup(const std::string& baseUrl, uint32_t crc) { Setup<DefaultDownloader>(baseUrl, crc); }

void AssetBundleManager::Setup(const std::string& baseUrl, uint32_t crc,
                               const std::function<std::unique_ptr<IDownloader>()>& create) {
    // The downloader doubles as the mark that Setup has run.
    if (downloader) throw InvalidOperationError("Asset Bundle Manager has already been set up");
    url = baseUrl;
    manifestCrc = crc;
    downloader = create();
    // This only queues a request, so enabling the manager at the end is early enough. The mapping
    // is asked for inside the manifest's completion because StartDownload takes the hash of the
    // mapping's bundle from the manifest.
    LoadAsset<Engine::AssetBundleManifest>(
        ManifestAssetName, Bind(this, [this](const Shared<Engine::AssetBundleManifest>& loaded) {
            manifest = loaded;
            LoadAsset<AssetBundleMapping>(
                MappingAssetName, Bind(this, [this](const Shared<AssetBundleMapping>& arrived) { mapping = arrived; }));
        }));
    SetEnabled(true);
}

void AssetBundleManager::SetDownloadErrorHandler(Shared<IErrorHandler> downloadErrorHandler) {
    // Replacing a handler takes two calls: first an empty one to clear it, then the new one.
    if (errorHandler && downloadErrorHandler)
        throw InvalidOperationError("Download error handler has already been set");
    errorHandler = std::move(downloadErrorHandler);
}

std::string AssetBundleManager::GetAssetBundleName(const std::string& assetName) const {
    // These two names are answered without the mapping, since they are what must be loaded to
    // obtain it.
    if (assetName == ManifestAssetName) return ManifestAssetBundleName();
    if (assetName == MappingAssetName) return MappingAssetBundleName;
    if (!mapping) {
        throw InvalidOperationError(
            "Cannot get an asset name before the asset mapping data has been loaded. Check "
            "'Ready' before loading assets.");
    }
    const AssetBundleMapping::Value* value = mapping->assetBundleMapping.Find(assetName);
    // An empty name means that the asset is unknown. UpdateRequest turns that into a failure,
    // ContainsAsset into false and GetAssetBundleDependencies into an exception.
    return value ? value->bundleName : "";
}

std::string AssetBundleManager::GetAssetNameInBundle(const std::string& assetName) const {
    if (assetName == ManifestAssetName || assetName == MappingAssetName) return assetName;
    const AssetBundleMapping::Value* value = mapping ? mapping->assetBundleMapping.Find(assetName) : nullptr;
    // An asset "hero" with the extension "prefab" becomes "hero.prefab". A name without a mapping
    // entry is passed on unchanged.
    return value ? assetName + "." + value->extension : assetName;
}

bool AssetBundleManager::ContainsAsset(const std::string& assetName) const {
    if (!Ready()) throw InvalidOperationError("AssetBundleManager is not yet ready");
    return !GetAssetBundleName(assetName).empty();
}

std::vector<std::string> AssetBundleManager::GetAssetBundleDependencies(const std::string& assetName) const {
    if (!Ready()) throw InvalidOperationError("AssetBundleManager is not yet ready");
    const std::string bundleName = GetAssetBundleName(assetName);
    if (bundleName.empty()) {
        throw InvalidOperationError("Invalid call to GetAssetBundleDependencies: Asset: " + assetName + ": not found");
    }
    // The asset's own bundle comes first, followed by direct dependencies only; TryGetAssetBundle
    // is the one that follows them deeper.
    std::vector<std::string> bundles{bundleName};
    if (bundleName != ManifestAssetBundleName()) {
        for (const std::string& dependency : manifest->GetDirectDependencies(bundleName)) bundles.push_back(dependency);
    }
    return bundles;
}

// Called again on later frames until it returns a bundle; each call starts whatever downloads are
// still lacking. The recursion relies on the manifest's dependencies having no cycle.
Shared<Engine::AssetBundle> AssetBundleManager::TryGetAssetBundle(const std::string& bundleName) {
    bool dependenciesLoaded = true;
    if (bundleName != ManifestAssetBundleName() && manifest) {
        for (const std::string& dependency : manifest->GetDirectDependencies(bundleName)) {
            // The call stands left of && so that it runs even after an earlier dependency was
            // missing. With A and B both missing, both downloads start in the same pass instead of
            // one after the other.
            dependenciesLoaded = TryGetAssetBundle(dependency) && dependenciesLoaded;
        }
    }
    if (const auto loaded = assetBundleMap.find(bundleName); loaded != assetBundleMap.end()) {
        // A bundle that has arrived is still withheld while one of its dependencies is missing.
        return dependenciesLoaded ? loaded->second : nullptr;
    }
    // A failed download that waits for the error handler also keeps its record here, which holds
    // back a new attempt.
    if (!assetBundleDownloadMap.contains(bundleName)) StartDownload(bundleName);
    return nullptr;
}

void AssetBundleManager::StartDownload(const std::string& bundleName) {
    if (assetBundleDownloadMap.contains(bundleName)) {
        throw InvalidOperationError("Asset bundle: " + bundleName + ": is already being downloaded");
    }
    // The callbacks copy bundleName because they may run long after this call has returned.
    // Completion only stores the bundle; waiting requests find it at their next poll.
    BundleOperation operation(Bind(this, [this, bundleName](const Shared<Engine::AssetBundle>& bundle) {
        assetBundleMap[bundleName] = bundle;
        assetBundleDownloadMap.erase(bundleName);
    }));
    operation.failedAction.Add(this, [this, bundleName](const Shared<IError>& error) {
        error->Log();
        OnDownloadError(bundleName);
    });
    // An exception takes the same road as a failure, so it leads to another attempt and does not
    // end the waiting requests.
    operation.exceptionAction.Add(this, [this, bundleName](std::exception_ptr) { OnDownloadError(bundleName); });
    operation.cancelAction.Add(this, [this, bundleName] {
        OnDownloadCancelled(bundleName);
        assetBundleDownloadMap.erase(bundleName);
    });
    // Recorded before the call, since a downloader that answers at once forgets it again.
    assetBundleDownloadMap[bundleName] = nullptr;
    Shared<IHandle> handle;
    try {
        handle =
            bundleName == ManifestAssetBundleName()
                ? downloader->Download(url, bundleName, manifestCrc, std::move(operation))
                : downloader->Download(url, bundleName, manifest->GetAssetBundleHash(bundleName), std::move(operation));
    } catch (...) {
        // A download that never started is not running: a later request asks for it again.
        assetBundleDownloadMap.erase(bundleName);
        throw;
    }
    // The record is gone if the downloader answered during the call. Writing through operator[]
    // would bring it back, and after a failure that would block a new attempt.
    if (const auto still = assetBundleDownloadMap.find(bundleName); still != assetBundleDownloadMap.end()) {
        still->second = std::move(handle);
    }
}

void AssetBundleManager::OnDownloadError(const std::string& bundleName) {
    if (!errorHandler) {
        // Forgotten at once, so that the next pass asks for it again.
        assetBundleDownloadMap.erase(bundleName);
        return;
    }
    Trigger(NotificationDownloadOfAssetBundlesFailed());
    // The record stays until the handler runs this callback; the next pass of a waiting request
    // then starts the download again.
    errorHandler->OnError(*this, "Download of asset bundle failed: " + bundleName,
                          Bind(this, [this, bundleName] { assetBundleDownloadMap.erase(bundleName); }));
}

void AssetBundleManager::OnDownloadCancelled(const std::string& bundleName) {
    for (const std::string& name : loadRequestMap.Keys()) {
        const Shared<LoadRequest>* request = loadRequestMap.Find(name);
        if (!request) continue;
        const std::vector<std::string> bundles = GetAssetBundleDependencies(name);
        // Skips requests whose asset neither lives in this bundle nor depends on it directly.
        if (std::ranges::find(bundles, bundleName) == bundles.end()) continue;
        if ((*request)->OnCancel()) loadRequestMap.Remove(name);
        return;
    }
}

Shared<IHandle> AssetBundleManager::LoadAsset(const std::string& assetName, const std::type_info& type,
                                              DefaultAsynchronousOperationOf<Shared<Engine::Object>> operation) {
    Shared<LoadRequest>* found = loadRequestMap.Find(assetName);
    // A finished request stays in the map while its callbacks run. Its entries have been moved out
    // by then, so one added now would never be told anything.
    if (found && (*found)->finished) {
        throw InvalidOperationError("It's not possible to load an asset during its own operation actions");
    }
    // A later caller joins the existing request and shares whatever bundle and load it has already
    // reached.
    const Shared<LoadRequest> request =
        found ? *found : loadRequestMap.Add(assetName, MakeShared<LoadRequest>(assetName));
    auto entry = MakeShared<LoadEntry>(Ref<LoadRequest>(request), type, std::move(operation));
    request->loadEntryList.push_back(entry);
    return entry;
}

void AssetBundleManager::OnFrame() {
    Manager::OnFrame();
    // The downloader goes first, so a bundle that completes now can serve the requests of this
    // same frame.
    if (downloader->Ready()) downloader->Update();
    // The names are copied because callbacks may add or remove requests. One added during the loop
    // waits for the next frame, one removed is skipped.
    updateLoadRequestList = loadRequestMap.Keys();
    for (const std::string& name : updateLoadRequestList) {
        const Shared<LoadRequest>* found = loadRequestMap.Find(name);
        if (!found) continue;
        // UpdateRequest takes a plain reference, so this copy keeps the request alive if a
        // callback drops it from the map.
        const Shared<LoadRequest> request = *found;
        if (UpdateRequest(*request)) {
            // The name may by now belong to a newer request, which must stay; only the one just
            // finished is removed.
            if (const Shared<LoadRequest>* still = loadRequestMap.Find(name); still && *still == request) {
                loadRequestMap.Remove(name);
            }
        }
    }
    updateLoadRequestList.clear();
}

// Returns true once the request has ended and can be dropped. Progress is kept in the request:
// first the bundle, then the running load, then the report. A call goes as far as it can and the
// next one resumes there.
bool AssetBundleManager::UpdateRequest(LoadRequest& request) {
    try {
        if (!request.assetBundle) {
            // Before the mapping has arrived this throws for ordinary names, so a request made too
            // early ends in OnException through the catch below.
            const std::string bundleName = GetAssetBundleName(request.AssetName);
            if (bundleName.empty()) {
                request.Fail();
                return true;
            }
            request.assetBundle = TryGetAssetBundle(bundleName);
        }
        if (request.assetBundle) {
            if (!request.request) {
                // Loaded as plain Engine::Object because the entries sharing this request may want
                // different types; each LoadEntry does its own matching.
                request.request =
                    request.assetBundle->LoadLater(GetAssetNameInBundle(request.AssetName), typeid(Engine::Object));
            }
            if (request.request->IsDone()) {
                const Shared<Engine::Object> loaded = request.request->asset;
                // A load that is done but has no asset counts as a failure.
                if (!loaded) {
                    request.Fail();
                } else {
                    request.Finish([&](ILoadEntry& entry) { entry.OnComplete(loaded); });
                }
                return true;
            }
        }
        return false;
    } catch (...) {
        const std::exception_ptr exception = std::current_exception();
        // A caller's own completion that threw has had its answer already; nobody else would hear of the error.
        if (request.finished) ReportCaught("AssetBundleManager", exception);
        // Reaches the entries only if the error came before they were told, for instance from
        // StartDownload; otherwise the list is already empty.
        request.Finish([&](ILoadEntry& entry) { entry.OnException(exception); });
        return true;
    }
}

void AssetBundleManager::OnShutdown() {
    // Over a copy, since a caller's cancel may ask for another asset.
    std::vector<Shared<LoadRequest>> requests;
    for (const auto& [name, request] : loadRequestMap) requests.push_back(request);
    // Requests are cancelled and cleared before the downloads, so OnDownloadCancelled finds none
    // of them left to cancel.
    for (const Shared<LoadRequest>& request : requests) request->OnCancel();
    loadRequestMap.Clear();
    std::vector<Shared<IHandle>> downloads;
    for (const auto& [name, handle] : assetBundleDownloadMap) downloads.push_back(handle);
    // Cancelling erases the record from assetBundleDownloadMap, which would upset a loop over the
    // map itself. A handle is empty while its Download call has not yet returned.
    for (const Shared<IHandle>& handle : downloads) {
        if (handle) handle->Cancel();
    }
    assetBundleDownloadMap.clear();
    // The objects already loaded out of a bundle live on for those who hold them.
    assetBundleMap.clear();
    Manager::OnShutdown();
}

AssetBundleManager::DefaultDownloader::DefaultDownloader()
    : cache(MakeShared<Engine::BundleCache>(Engine::Service<Platform::Application>().PersistentDataFolder() / "Bundles",
                                            Engine::Service<Platform::Http>())) {}

std::string AssetBundleManager::DefaultDownloader::UrlOf(const std::string& baseUrl,
                                                         const std::string& assetBundleName) const {
    std::string address = baseUrl + "/" + assetBundleName;
    // The address is the key of downloadMap, so one address has at most one download. Checking
    // here refuses a second one before the cache is asked to start it.
    if (downloadMap.Contains(address)) throw InvalidOperationError("Already downloading from: " + address);
    return address;
}

Shared<IHandle> AssetBundleManager::DefaultDownloader::Download(const std::string& baseUrl,
                                                                const std::string& assetBundleName,
                                                                const std::string& hash, BundleOperation operation) {
    const std::string address = UrlOf(baseUrl, assetBundleName);
    const auto digest = Engine::BundleCache::ParseDigest(hash);
    // Thrown before anything starts. StartDownload then forgets its record, and UpdateRequest
    // passes the exception to the entries.
    if (!digest) throw ArgumentError("Asset bundle: " + assetBundleName + ": its hash is not 32 hexadecimal digits");
    return Add(address, cache->Download(address, *digest), std::move(operation));
}

Shared<IHandle> AssetBundleManager::DefaultDownloader::Download(const std::string& baseUrl,
                                                                const std::string& assetBundleName, uint32_t crc,
                                                                BundleOperation operation) {
    const std::string address = UrlOf(baseUrl, assetBundleName);
    return Add(address, cache->Download(address, 0, crc), std::move(operation));
}

Shared<IHandle> AssetBundleManager::DefaultDownloader::Add(const std::string& address,
                                                           Shared<Engine::BundleDownload> www,
                                                           BundleOperation operation) {
    return downloadMap.Add(address, MakeShared<Entry>(*this, address, std::move(operation), std::move(www)));
}

void AssetBundleManager::DefaultDownloader::Update() {
    // Copied, since a completion may start or cancel other downloads.
    updateList = downloadMap.Keys();
    for (const std::string& address : updateList) {
        const Shared<Entry>* found = downloadMap.Find(address);
        if (!found) continue;
        const Shared<Entry> entry = *found;
        // The entry stays in the map while its callbacks run, so starting the same address from
        // inside them throws in UrlOf.
        if (entry->Update()) {
            if (const Shared<Entry>* still = downloadMap.Find(address); still && *still == entry) {
                downloadMap.Remove(address);
            }
        }
    }
    updateList.clear();
}

bool AssetBundleManager::DefaultDownloader::Entry::Update() {
    if (!www->IsDone()) return false;
    // A download that ends without an error text but also without a bundle is a failure too.
    if (!www->Error().empty() || !www->Bundle()) {
        operation.OnFailed(MakeShared<Error>(www));
    } else {
        operation.OnComplete(www->Bundle());
    }
    return true;
}

bool AssetBundleManager::DefaultDownloader::Entry::Cancel() {
    const Shared<Entry>* held = downloader->downloadMap.Find(url);
    // False when the entry has already been removed, or when a newer download holds the same
    // address.
    if (!held || held->Get() != this) return false;
    // Removing the entry from the map, and then the manager's own cancel callback, may drop the
    // other references to this object, so one is held until the end. Removal comes before the
    // callback so that a nested Cancel returns false.
    const Shared<Entry> kept = *held;
    downloader->downloadMap.Remove(url);
    if (!www->IsDone()) www->Dispose();
    operation.OnCancel();
    return true;
}

}
