/*
 * Carries a request from its creation to the caller's callback, and lets a RequestQueue send its
 * entries one after another. Send turns the collected parameters into a transfer, Deliver puts the
 * outcome on the execution queue, and there the caller's action runs before the request leaves its
 * client. ProcessQueue sends the head entry, and Finish removes it and calls ProcessQueue for the
 * next. OnRegister must have acquired executionManager before the first Send, which copies it into
 * the request; without it Deliver drops the outcome and no callback runs.
 */
#include "framework/services/networking/rest_manager.h"

#include "framework/services/networking/orvane_client.h"

#include "base/maths.h"
#include "base/uri.h"
#include "engine/scene/runtime.h"
#include "framework/core/execution/execution_manager.h"

namespace Zelvoran::Networking {

REGISTER_TYPE(RestManager);

namespace {

std::string UpperCase(std::string text) {
    // The cast to unsigned char is needed because std::toupper is undefined for negative values,
    // which a plain char may hold.
    for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

int Milliseconds(double seconds) { return Saturate(seconds * 1000); }

// Cuts off parameters and evens out case and spaces, so "Text/JSON ; charset=utf-8" becomes
// "text/json". Without a semicolon, find gives npos and the whole text is used.
std::string MediaType(const std::string& contentType) {
    return Trim(ToLowerAscii(contentType.substr(0, contentType.find(';'))));
}

// A leading star matches any beginning: "*+json" accepts "application/problem+json" but not
// "application/json". Both arguments must already be in lower case, as the comparison is exact.
bool MatchesContentType(const std::string& pattern, const std::string& mediaType) {
    if (pattern.starts_with("*")) return mediaType.ends_with(pattern.substr(1));
    return pattern == mediaType;
}

}

RestManager::OrvaneClient::OrvaneClient(std::string baseUrl)
    : restClient(Engine::Service<Platform::Http>()), baseUrl(std::move(baseUrl)) {}

void RestManager::OrvaneClient::Timeout(double seconds) { timeoutMilliseconds = Milliseconds(seconds); }

void RestManager::OrvaneClient::ReadWriteTimeout(double seconds) {
    readWriteTimeoutMilliseconds = Milliseconds(seconds);
}

void RestManager::OrvaneClient::AddResponseSerialiser(const Shared<ISerialiser>& serialiser) {
    for (const std::string& contentType : serialiser->ReponseContentTypeList()) {
        // Appended at the end, so for a content type registered twice the earlier serialiser keeps
        // serving it.
        serialisers.emplace_back(ToLowerAscii(contentType), OrvaneSerialiser(serialiser));
    }
}

void RestManager::OrvaneClient::Release() {
    if (const Ref<RestManager> manager = GetManager()) manager->ReleaseManagedObject(Shared<IManaged>(this));
}

std::optional<OrvaneSerialiser> RestManager::OrvaneClient::SerialiserFor(const std::string& contentType) const {
    const std::string mediaType = MediaType(contentType);
    for (const auto& [pattern, serialiser] : serialisers) {
        if (MatchesContentType(pattern, mediaType)) return serialiser;
    }
    return std::nullopt;
}

void RestManager::OrvaneClient::Request::Timeout(double seconds) { timeoutMilliseconds = Milliseconds(seconds); }

void RestManager::OrvaneClient::Request::ReadWriteTimeout(double seconds) {
    readWriteTimeoutMilliseconds = Milliseconds(seconds);
}

void RestManager::OrvaneClient::Request::AddBody(const ValueType& type, const void* body) {
    const std::optional<OrvaneSerialiser>& serialiser = format == RequestFormat::Json ? jsonSerialiser : xmlSerialiser;
    if (!serialiser) throw InvalidOperationError("The request has no serialiser for its format");
    SetBody(serialiser->Serialise(type, body), serialiser->ContentType());
}

void RestManager::OrvaneClient::Request::Abort() {
    // Does nothing during a transfer, which only its handle can stop. Set after the transfer has
    // ended, the mark does not hold back the answer, as Deliver never looks at it.
    if (!handle) aborted = true;
}

Shared<RestManager::IRequest> RestManager::OrvaneClient::CreateRequest(std::string resource, RequestMethod method) {
    const auto request = MakeShared<Request>(*this, std::move(resource), method);
    requestList.push_back(request);
    return request;
}

void RestManager::OrvaneClient::OnShutdown() {
    // Walks a copy, because Cancel may call Leave, which erases from requestList and would
    // invalidate this loop's iterators.
    for (const Shared<Request>& request : std::vector(requestList)) {
        // An unsent request is marked here and taken out by Cancel. For one in flight this call
        // does nothing and Cancel stops the transfer; that request leaves once its outcome is
        // delivered.
        request->Abort();
        request->Cancel();
    }
    ManagedObject::OnShutdown();
}

std::string RestManager::OrvaneClient::Request::Uri() const {
    std::string path = resource;
    for (const Parameter& parameter : parameters) {
        if (parameter.kind != Kind::UrlSegment) continue;
        // With the name id and the value 7, "items/{id}" becomes "items/7". Only the value is
        // escaped; the resource is used as written.
        path = Replace(path, "{" + parameter.name + "}", EscapeUrl(parameter.value));
    }
    std::string url = client ? client->baseUrl : "";
    if (!path.empty()) {
        // Leaves exactly one slash at the joint: "api/" with "/items" and "api" with "items" both
        // give "api/items".
        if (url.ends_with('/') && path.starts_with('/')) url.pop_back();
        if (!url.empty() && !url.ends_with('/') && !path.starts_with('/')) url += '/';
        url += path;
    }
    // A base address or resource may bring its own query, so "items?sort=1" with page 2 becomes
    // "items?sort=1&page=2".
    char separator = url.find('?') == std::string::npos ? '?' : '&';
    for (const Parameter& parameter : parameters) {
        if (parameter.kind != Kind::Query) continue;
        url += separator + EscapeUrl(parameter.name) + "=" + EscapeUrl(parameter.value);
        separator = '&';
    }
    return url;
}

Platform::HttpRequest RestManager::OrvaneClient::Request::Build() const {
    Platform::HttpRequest built{.url = Uri(), .method = UpperCase(EnumName(method))};
    for (const Parameter& parameter : parameters) {
        if (parameter.kind == Kind::Header) built.headers.emplace_back(parameter.name, parameter.value);
        if (parameter.kind == Kind::Body) {
            built.body = parameter.value;
            built.headers.emplace_back("Content-Type", parameter.name);
        }
    }
    // The request's own value wins if it is above 0: 2000 against the client's 5000 gives 2000,
    // and 0 gives 5000.
    const auto pick = [](int own, int shared) { return own > 0 ? own : shared; };
    built.timeoutMilliseconds = pick(timeoutMilliseconds, client ? client->timeoutMilliseconds : 0);
    // Assigned only when it is not 0, so that otherwise the transfer keeps its own default.
    if (const int stall = pick(readWriteTimeoutMilliseconds, client ? client->readWriteTimeoutMilliseconds : 0)) {
        built.stallMilliseconds = stall;
    }
    return built;
}

Shared<IHandle> RestManager::OrvaneClient::Request::Send(Action<const Shared<IResponse>&> responseAction,
                                                         Action<> cancelAction) {
    const Shared<Request> self(this);
    const Ref<RestManager> manager = client ? client->GetManager() : nullptr;
    // A request of a client that has been released could never bring its answer back: it counts as aborted.
    if (aborted || !manager) {
        // Runs inside Send, before the caller has received the handle, and not through the
        // execution queue.
        if (cancelAction) cancelAction();
        return self;
    }
    // Kept, so that a cancellation still arrives after the client has shut down.
    executionQueue = manager->executionManager;
    const auto done = [self, responseAction, cancelAction](const Platform::HttpResponse& answer) {
        // Ended: its answer is on its way to the main thread and can no longer be cancelled.
        self->handle = nullptr;
        self->Deliver(answer, nullptr, responseAction, cancelAction);
    };
    // The client needs no further test, since a manager could only be found through one. The self
    // held by done keeps the request alive until the transfer ends.
    handle = client->restClient->Send(Build(), done);
    return self;
}

void RestManager::OrvaneClient::Request::Deliver(const Platform::HttpResponse& answer, std::exception_ptr exception,
                                                 Action<const Shared<IResponse>&> responseAction,
                                                 Action<> cancelAction) {
    const Shared<Request> self(this);
    const Ref<Execution::ExecutionManager> queue = executionQueue;
    const auto leave = [self] {
        // Should a transfer end before the web client's Send returns, the assignment in Send comes
        // after done has cleared handle; clearing it again keeps an ended transfer from looking
        // like a running one.
        self->handle = nullptr;
        self->Leave();
    };
    if (!queue) {
        leave();
        return;
    }
    // Tested before responseAction, so a cancellation is also reported for a request sent without
    // one.
    if (answer.outcome == Platform::HttpOutcome::Aborted) {
        queue->EnqueueExecution([leave, cancelAction] {
            RequestQueue::Finally done(leave);
            if (cancelAction) cancelAction();
        });
        return;
    }
    if (!responseAction) {
        // Nobody waits for the answer; the request is done with all the same.
        queue->EnqueueExecution(leave);
        return;
    }
    queue->EnqueueExecution(MakeShared<Response>(self, answer, std::move(exception), std::move(responseAction), leave));
}

void RestManager::OrvaneClient::Request::Leave() {
    if (!client) return;
    // This can drop the list's hold on the request, so callers keep their own: Deliver through
    // self, OnShutdown through its copied vector.
    std::erase_if(client->requestList, [this](const Shared<Request>& request) { return request.Get() == this; });
}

// Never calls cancelAction itself; for a running transfer that follows through Deliver. False
// means there was nothing to stop: the request was not sent yet, or its transfer has ended.
bool RestManager::OrvaneClient::Request::Cancel() {
    if (handle) {
        handle->Abort();
        return true;
    }
    if (aborted) {
        Leave();
        return true;
    }
    return false;
}

Shared<RestManager::IClient> RestManager::CreateClient(const std::string& url, SubSystem subSystem,
                                                       bool persistDeactivate) {
    if (subSystem != SubSystem::Orvane) {
        throw NotImplementedError("Rest SubSystem " + EnumName(subSystem) + " is not implemented");
    }
    const Shared<OrvaneClient> client = CreateManagedObject<OrvaneClient>(url);
    if (persistDeactivate) PersistManagedObject(client);
    return client;
}

Shared<RestManager::RequestQueue> RestManager::CreateQueue() { return CreateManagedObject<RequestQueue>(); }

void RestManager::OnRegister() {
    Manager::OnRegister();
    executionManager = GetInitialiser()->AcquireManager<Execution::ExecutionManager>();
}

Shared<IHandle> RestManager::RequestQueue::QueueRequest(const Shared<IRequest>& request,
                                                        Action<const Shared<IResponse>&> responseAction,
                                                        Action<> cancelAction) {
    const auto entry = MakeShared<Request>();
    entry->ResponseAction = std::move(responseAction);
    return Append(entry, request, std::move(cancelAction));
}

Shared<IHandle> RestManager::RequestQueue::Request::Send(const Action<>& finish, Action<> cancel) {
    // The action is copied into the callback, and Finally calls finish after it, so the next entry
    // is sent only once this answer has been handled.
    return SendRequest->Send(
        [action = ResponseAction, finish](const Shared<IResponse>& response) {
            Finally done(finish);
            if (action) action(response);
        },
        std::move(cancel));
}

Shared<IHandle> RestManager::RequestQueue::Append(const Shared<Request>& entry, const Shared<IRequest>& request,
                                                  Action<> cancelAction) {
    // Refused before it is queued: at the head of the queue it could never be sent, and would hold up the rest.
    if (!request) throw ArgumentNullError("A request queue was given no request");
    entry->queue = this;
    entry->CancelAction = std::move(cancelAction);
    entry->SendRequest = request;
    // Iterators of a std::list survive changes to other entries, so the position can be stored and
    // used later for erasing.
    entry->queueNode = queue.insert(queue.end(), entry);
    // The head is the entry in flight, so only an entry added to an empty queue is sent here; a
    // second one waits for Finish.
    if (queue.size() == 1) ProcessQueue();
    return entry;
}

void RestManager::RequestQueue::ProcessQueue() {
    if (queue.empty()) return;
    const Shared<Request> head = queue.front();
    // The answer may come after the queue is gone, so watch is tested before this is used. The
    // captured head keeps the entry alive until then.
    const auto finish = [this, watch = Ref<RequestQueue>(this), head] {
        if (watch) Finish(head);
    };
    const auto cancel = [finish, head] {
        Finally done(finish);
        if (head->CancelAction) head->CancelAction();
    };
    // If the request was aborted beforehand, cancel runs within this call: Finish has then already
    // removed head and started the next entry when the handle is stored.
    head->sendHandle = head->Send(finish, cancel);
}

void RestManager::RequestQueue::Finish(const Shared<Request>& entry) {
    // Also after an action that threw, so that one bad answer never blocks the queue.
    if (!entry->queueNode) return;
    queue.erase(*entry->queueNode);
    // Reset before the next entry starts, so that a repeated Finish or Cancel cannot use the
    // erased position.
    entry->queueNode.reset();
    ProcessQueue();
}

bool RestManager::RequestQueue::Request::Cancel() {
    // Once sent, the entry stays at the head until the outcome arrives, which keeps the next one
    // waiting.
    if (sendHandle) return sendHandle->Cancel();
    if (!queueNode || !queue) return false;
    // Reached only without a sendHandle, so a head entry here is still inside its Send, and taking
    // it out would upset the order.
    const bool inFlight = queue->queue.front().Get() == this;
    if (inFlight) return false;
    // Erasing may drop the last other owner, and the members are still needed for CancelAction.
    const Shared<Request> self(this);
    queue->queue.erase(*queueNode);
    queueNode.reset();
    if (CancelAction) CancelAction();
    return true;
}

RestManager::RequestQueue::Finally::~Finally() noexcept(false) {
    if (!action) return;
    // The count is compared with the one at construction, so a Finally made during unwinding still
    // counts as normal if no new exception leaves its scope. A second exception thrown while
    // unwinding would end the program through std::terminate.
    if (std::uncaught_exceptions() > exceptions) {
        CatchAndReport("RestManager::RequestQueue", action);
    } else {
        action();
    }
}

}
