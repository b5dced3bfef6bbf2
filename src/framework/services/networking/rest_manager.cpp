#include "framework/services/networking/rest_manager.h"

#include "base/maths.h"
#include "base/uri.h"
#include "engine/scene/runtime.h"
#include "framework/core/execution/execution_manager.h"

namespace Zelvoran::Networking {

REGISTER_TYPE(RestManager);

namespace {

std::string UpperCase(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

int Milliseconds(double seconds) { return Saturate(seconds * 1000); }

std::string MediaType(const std::string& contentType) {
    return Trim(ToLowerAscii(contentType.substr(0, contentType.find(';'))));
}

bool MatchesContentType(const std::string& pattern, const std::string& mediaType) {
    if (pattern.starts_with("*")) return mediaType.ends_with(pattern.substr(1));
    return pattern == mediaType;
}

}

/// A base address with its serialisers, time-outs and the requests that have not finished.
class RestManager::OrvaneClient : public IClient, public ManagedObject<RestManager> {
public:
    class Request;
    class Response;

    explicit OrvaneClient(std::string baseUrl) : baseUrl(std::move(baseUrl)) {}

    Shared<IRequest> CreateRequest(RequestMethod method) override { return CreateRequest("", method); }
    Shared<IRequest> CreateRequest(std::string resource, RequestMethod method) override;
    void AddResponseSerialiser(const Shared<ISerialiser>& serialiser) override {
        for (const std::string& contentType : serialiser->ReponseContentTypeList()) {
            serialisers.emplace_back(ToLowerAscii(contentType), serialiser);
        }
    }
    double Timeout() const override { return timeoutMilliseconds / 1000.0; }
    void Timeout(double seconds) override { timeoutMilliseconds = Milliseconds(seconds); }
    double ReadWriteTimeout() const override { return readWriteTimeoutMilliseconds / 1000.0; }
    void ReadWriteTimeout(double seconds) override { readWriteTimeoutMilliseconds = Milliseconds(seconds); }
    void Release() override {
        if (const Ref<RestManager> manager = GetManager()) manager->ReleaseManagedObject(Shared<IManaged>(this));
    }

    void OnShutdown() override;

    Shared<ISerialiser> SerialiserFor(const std::string& contentType) const {
        const std::string mediaType = MediaType(contentType);
        for (const auto& [pattern, serialiser] : serialisers) {
            if (MatchesContentType(pattern, mediaType)) return serialiser;
        }
        return {};
    }

    const std::string baseUrl;
    int timeoutMilliseconds = 0;
    int readWriteTimeoutMilliseconds = 0;
    std::vector<Shared<Request>> requestList;

private:
    std::vector<std::pair<std::string, Shared<ISerialiser>>> serialisers;
};

class RestManager::OrvaneClient::Request : public IRequest, public IHandle, public Tracked {
public:
    enum class Kind { Header, Query, UrlSegment, Body };
    struct Parameter {
        Kind kind;
        std::string name;
        std::string value;
    };

    Request(OrvaneClient& owner, std::string resource, RequestMethod method)
        : client(owner), resource(std::move(resource)), method(method) {}

    void Format(RequestFormat value) override { format = value; }
    void JsonSerialiser(Shared<IJsonSerialiser> serialiser) override { jsonSerialiser = std::move(serialiser); }
    void XmlSerialiser(Shared<IXmlSerialiser> serialiser) override { xmlSerialiser = std::move(serialiser); }
    void AddBody(const ValueType& type, const void* body) override {
        const Shared<ISerialiser> serialiser =
            format == RequestFormat::Json ? Shared<ISerialiser>(jsonSerialiser) : Shared<ISerialiser>(xmlSerialiser);
        if (!serialiser) throw InvalidOperationError("The request has no serialiser for its format");
        SetBody(serialiser->Serialise(type, body), serialiser->RequestContentType());
    }
    void AddJsonBody(std::string json) override { SetBody(std::move(json), "application/json"); }
    void AddHeader(std::string name, std::string value) override {
        parameters.push_back({Kind::Header, std::move(name), std::move(value)});
    }
    void AddQueryParameter(std::string name, std::string value) override {
        parameters.push_back({Kind::Query, std::move(name), std::move(value)});
    }
    void AddUrlSegmentParameter(std::string name, std::string value) override {
        parameters.push_back({Kind::UrlSegment, std::move(name), std::move(value)});
    }
    std::string Uri() const override;
    std::string Content() const override {
        std::vector<std::string> values;
        for (const Parameter& parameter : parameters) values.push_back(parameter.value);
        return Join(values, " ");
    }
    std::map<std::string, std::string> Headers() const override {
        std::map<std::string, std::string> headers;
        for (const Parameter& parameter : parameters) {
            if (parameter.kind == Kind::Header) headers.emplace(parameter.name, parameter.value);
        }
        return headers;
    }
    double Timeout() const override { return timeoutMilliseconds / 1000.0; }
    void Timeout(double seconds) override { timeoutMilliseconds = Milliseconds(seconds); }
    double ReadWriteTimeout() const override { return readWriteTimeoutMilliseconds / 1000.0; }
    void ReadWriteTimeout(double seconds) override { readWriteTimeoutMilliseconds = Milliseconds(seconds); }
    Shared<IHandle> Send(Action<const Shared<IResponse>&> responseAction, Action<> cancelAction) override;

    bool Cancel() override;
    /// Before sending: the send then reports cancellation at once.
    void Abort() {
        if (!handle) aborted = true;
    }

    Ref<OrvaneClient> client;

private:
    void SetBody(std::string body, std::string contentType) {
        std::erase_if(parameters, [](const Parameter& parameter) { return parameter.kind == Kind::Body; });
        parameters.push_back({Kind::Body, std::move(contentType), std::move(body)});
    }
    Platform::HttpRequest Build() const;
    void Leave();
    void Deliver(const Platform::HttpResponse& answer, std::exception_ptr exception,
                 Action<const Shared<IResponse>&> responseAction, Action<> cancelAction);

    std::string resource;
    RequestMethod method;
    RequestFormat format = RequestFormat::Json;
    Shared<IJsonSerialiser> jsonSerialiser;
    Shared<IXmlSerialiser> xmlSerialiser;
    std::vector<Parameter> parameters;
    int timeoutMilliseconds = 0;
    int readWriteTimeoutMilliseconds = 0;
    Shared<Platform::HttpTransfer> handle;
    bool aborted = false;
    Ref<Execution::ExecutionManager> executionQueue;
};

/// An answer on its way to the main thread; executing it hands it to the caller.
class RestManager::OrvaneClient::Response : public IResponse, public Execution::IExecutable, public Tracked {
public:
    Response(Shared<OrvaneClient::Request> request, Platform::HttpResponse response, std::exception_ptr exception,
             Action<const Shared<IResponse>&> completionAction, Action<> leave)
        : CompletionAction(std::move(completionAction)),
          request(std::move(request)),
          response(std::move(response)),
          exception(std::move(exception)),
          leave(std::move(leave)) {
        if (!CompletionAction) throw InvalidOperationError("Responses with no action are not supported");
    }

    void Execute() override {
        RequestQueue::Finally done(leave);
        CompletionAction(Shared<IResponse>(this));
    }

    Ref<IRequest> Request() const override { return Ref<IRequest>(request); }
    ResponseStatus Status() const override {
        if (exception) return ResponseStatus::Exception;
        switch (response.outcome) {
            case Platform::HttpOutcome::Completed: return ResponseStatus::Completed;
            case Platform::HttpOutcome::Error: return ResponseStatus::Error;
            case Platform::HttpOutcome::TimedOut: return ResponseStatus::TimedOut;
            default: break;
        }
        throw InvalidOperationError("Unexpected response status: " + EnumName(response.outcome) + " from Orvane");
    }
    std::exception_ptr Exception() const override {
        if (!exception) {
            throw InvalidOperationError("Execption has not been set. Check Status for 'Exception' before calling");
        }
        return exception;
    }
    Shared<RestManager::Error> Error() const override {
        if (response.outcome != Platform::HttpOutcome::Error) {
            throw InvalidOperationError("Error has not been set. Check Status for 'Error' before calling");
        }
        return MakeShared<RestManager::Error>(response.error);
    }
    std::string_view RawBytes() const override { return Completed().body; }
    std::string Content() const override { return Completed().body; }
    std::string ContentType() const override { return Completed().Header("Content-Type").value_or(""); }
    int64_t ContentLength() const override { return static_cast<int64_t>(Completed().body.size()); }
    std::string ContentEncoding() const override { return Completed().Header("Content-Encoding").value_or(""); }
    int StatusCode() const override { return Completed().statusCode; }
    int StatusCodeValue() const override { return StatusCode(); }
    const std::map<std::string, std::string>& Headers() const override {
        if (!headerObjectsByFieldName) {
            std::map<std::string, std::string> headers;
            for (const auto& [name, value] : Completed().headers) headers.emplace(name, value);
            headerObjectsByFieldName = std::move(headers);
        }
        return *headerObjectsByFieldName;
    }
    /// Only a header named exactly "EC" counts.
    std::optional<std::string> ErrorCode() const override {
        const auto& headers = Headers();
        const auto found = headers.find("EC");
        if (found == headers.end()) return std::nullopt;
        return found->second;
    }
    void ReadData(const ValueType& type, void* data) const override {
        const Shared<ISerialiser> serialiser =
            request->client ? request->client->SerialiserFor(ContentType()) : nullptr;
        if (!serialiser) throw InvalidOperationError("No reader for the content type \"" + ContentType() + "\"");
        serialiser->Deserialise(Content(), type, data);
    }

    Action<const Shared<IResponse>&> CompletionAction;

private:
    const Platform::HttpResponse& Completed() const {
        if (exception || response.outcome != Platform::HttpOutcome::Completed) {
            throw InvalidOperationError("The request did not complete. Check Status for 'Completed' before calling");
        }
        return response;
    }

    Shared<OrvaneClient::Request> request;
    Platform::HttpResponse response;
    std::exception_ptr exception;
    mutable std::optional<std::map<std::string, std::string>> headerObjectsByFieldName;
    Action<> leave;
};

Shared<RestManager::IRequest> RestManager::OrvaneClient::CreateRequest(std::string resource, RequestMethod method) {
    const auto request = MakeShared<Request>(*this, std::move(resource), method);
    requestList.push_back(request);
    return request;
}

void RestManager::OrvaneClient::OnShutdown() {
    for (const Shared<Request>& request : std::vector(requestList)) {
        request->Abort();
        request->Cancel();
    }
    ManagedObject::OnShutdown();
}

std::string RestManager::OrvaneClient::Request::Uri() const {
    std::string path = resource;
    for (const Parameter& parameter : parameters) {
        if (parameter.kind != Kind::UrlSegment) continue;
        path = Replace(path, "{" + parameter.name + "}", EscapeUrl(parameter.value));
    }
    std::string url = client ? client->baseUrl : "";
    if (!path.empty()) {
        if (url.ends_with('/') && path.starts_with('/')) url.pop_back();
        if (!url.empty() && !url.ends_with('/') && !path.starts_with('/')) url += '/';
        url += path;
    }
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
    const auto pick = [](int own, int shared) { return own > 0 ? own : shared; };
    built.timeoutMilliseconds = pick(timeoutMilliseconds, client ? client->timeoutMilliseconds : 0);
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
        if (cancelAction) cancelAction();
        return self;
    }
    // Kept, so that a cancellation still arrives after the client has shut down.
    executionQueue = manager->ExecutionQueue();
    Platform::HttpRequest built;
    std::exception_ptr failure;
    std::string why = "The request could not be built";
    try {
        built = Build();
    } catch (const std::exception& error) {
        failure = std::current_exception();
        why = error.what();
    } catch (...) {
        failure = std::current_exception();
    }
    const auto done = [self, responseAction, cancelAction](const Platform::HttpResponse& answer) {
        // Ended: its answer is on its way to the main thread and can no longer be cancelled.
        self->handle = nullptr;
        self->Deliver(answer, nullptr, responseAction, cancelAction);
    };
    if (failure) {
        // Nothing can be sent: the failure is delivered like an answer, never thrown at the caller.
        Deliver({.outcome = Platform::HttpOutcome::Error, .error = why}, failure, responseAction, cancelAction);
        return self;
    }
    handle = Engine::Service<Platform::Http>().Send(std::move(built), done);
    return self;
}

void RestManager::OrvaneClient::Request::Deliver(const Platform::HttpResponse& answer, std::exception_ptr exception,
                                                 Action<const Shared<IResponse>&> responseAction,
                                                 Action<> cancelAction) {
    const Shared<Request> self(this);
    const Ref<Execution::ExecutionManager> queue = executionQueue;
    const auto leave = [self] {
        self->handle = nullptr;
        self->Leave();
    };
    if (!queue) {
        leave();
        return;
    }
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
    std::erase_if(client->requestList, [this](const Shared<Request>& request) { return request.Get() == this; });
}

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
    entry->queueNode = queue.insert(queue.end(), entry);
    if (queue.size() == 1) ProcessQueue();
    return entry;
}

void RestManager::RequestQueue::ProcessQueue() {
    if (queue.empty()) return;
    const Shared<Request> head = queue.front();
    const auto finish = [this, watch = Ref<RequestQueue>(this), head] {
        if (watch) Finish(head);
    };
    const auto cancel = [finish, head] {
        Finally done(finish);
        if (head->CancelAction) head->CancelAction();
    };
    head->sendHandle = head->Send(finish, cancel);
}

void RestManager::RequestQueue::Finish(const Shared<Request>& entry) {
    // Also after an action that threw, so that one bad answer never blocks the queue.
    if (!entry->queueNode) return;
    queue.erase(*entry->queueNode);
    entry->queueNode.reset();
    ProcessQueue();
}

bool RestManager::RequestQueue::Request::Cancel() {
    if (sendHandle) return sendHandle->Cancel();
    if (!queueNode || !queue) return false;
    const bool inFlight = queue->queue.front().Get() == this;
    if (inFlight) return false;
    const Shared<Request> self(this);
    queue->queue.erase(*queueNode);
    queueNode.reset();
    if (CancelAction) CancelAction();
    return true;
}

RestManager::RequestQueue::Finally::~Finally() noexcept(false) {
    if (!action) return;
    if (std::uncaught_exceptions() > exceptions) {
        CatchAndReport("RestManager::RequestQueue", action);
    } else {
        action();
    }
}

}
