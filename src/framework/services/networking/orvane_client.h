/*
 * Gathers the parts of web requests and wraps their answers for the main thread. A client creates
 * requests and holds them in requestList; a request collects headers, query values, URL segments
 * and a body, and Send copies them into one transfer, so the setters must be called before it. The
 * answer becomes a Response, whose Execute runs the caller's action and then makes the request
 * leave the client. ReadData goes from the response through its request back to the client to find
 * a serialiser, so reading typed data needs a client that still exists.
 */
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "framework/services/networking/rest_manager.h"

namespace Zelvoran::Networking {

/// The adapter through which the web client writes bodies and reads answers with one serialiser.
class OrvaneSerialiser {
public:
    // Shares the given serialiser instead of copying it, so a DateFormat or RootElement set
    // through one adapter also applies to other adapters around the same object.
    explicit OrvaneSerialiser(Shared<RestManager::ISerialiser> serialiser) : restSerialiser(std::move(serialiser)) {}

    std::string Serialise(const ValueType& type, const void* requestObject) const {
        return restSerialiser->Serialise(type, requestObject);
    }
    /// Reads an answer's body text.
    void Deserialise(std::string_view responseData, const ValueType& type, void* responseObject) const {
        restSerialiser->Deserialise(responseData, type, responseObject);
    }

    std::string RootElement() const { return restSerialiser->RootElement(); }
    void RootElement(std::string value) { restSerialiser->RootElement(std::move(value)); }
    std::string Namespace() const { return restSerialiser->Namespace(); }
    void Namespace(std::string value) { restSerialiser->Namespace(std::move(value)); }
    std::string DateFormat() const { return restSerialiser->DateFormat(); }
    void DateFormat(std::string value) { restSerialiser->DateFormat(std::move(value)); }
    /// The serialiser's own, which the web client may read but never change.
    std::string ContentType() const { return restSerialiser->RequestContentType(); }
    [[noreturn]] void ContentType(std::string) {
        throw InvalidOperationError("Unexpected call to ContentType.set from Orvane");
    }

private:
    Shared<RestManager::ISerialiser> restSerialiser;
};

/// A base address on the web client, with its serialisers, time-outs and the requests that have not finished.
class RestManager::OrvaneClient : public IClient, public ManagedObject<RestManager> {
public:
    class Request;
    template <class TRestResponse>
    class ResponseCommon;
    class Response;
    using OrvaneSerialiser = Networking::OrvaneSerialiser;

    explicit OrvaneClient(std::string baseUrl);

    // With an empty resource, Uri adds neither a slash nor a path to the base address.
    Shared<IRequest> CreateRequest(RequestMethod method) override { return CreateRequest("", method); }
    Shared<IRequest> CreateRequest(std::string resource, RequestMethod method) override;
    void AddResponseSerialiser(const Shared<ISerialiser>& serialiser) override;
    double Timeout() const override { return timeoutMilliseconds / 1000.0; }
    void Timeout(double seconds) override;
    double ReadWriteTimeout() const override { return readWriteTimeoutMilliseconds / 1000.0; }
    void ReadWriteTimeout(double seconds) override;
    void Release() override;

    /// Cancels every request, then leaves the manager.
    void OnShutdown() override;

    /// The reader registered for an answer's content type, the first that matches.
    std::optional<OrvaneSerialiser> SerialiserFor(const std::string& contentType) const;

    Ref<Platform::Http> restClient;
    const std::string baseUrl;
    // The fallback for requests whose own time-out is not above 0. Build reads it during Send, so
    // a change still reaches requests that were created earlier but not yet sent.
    int timeoutMilliseconds = 0;
    int readWriteTimeoutMilliseconds = 0;
    // Holds each request from CreateRequest until Leave takes it out, so a caller may drop its own
    // reference while the transfer runs. A request that is never sent stays here until OnShutdown.
    std::vector<Shared<Request>> requestList;

private:
    // A list and not a map, because order decides: SerialiserFor returns the first match. A
    // serialiser gets one entry for each content type it names, so the five names of
    // JsonSerialiserCommon make five entries.
    std::vector<std::pair<std::string, OrvaneSerialiser>> serialisers;
};

/// One request of a client; it is its own handle once sent.
class RestManager::OrvaneClient::Request : public IRequest, public IHandle, public Tracked {
public:
    enum class Kind { Header, Query, UrlSegment, Body };
    // A Body keeps its content type in name and its text in value; the other kinds use both fields
    // literally. Parameters stay in the order they were added, which Content, Uri and Build
    // follow.
    struct Parameter {
        Kind kind;
        std::string name;
        std::string value;
    };

    Request(OrvaneClient& owner, std::string resource, RequestMethod method)
        : client(owner), resource(std::move(resource)), method(method) {}

    // Must be set before AddBody, which turns the object into text at once; changing the format
    // later leaves that text and its content type as they are.
    void Format(RequestFormat value) override { format = value; }
    // Each format has its own slot, so both may be filled and AddBody takes the one for the
    // current format. These slots only write bodies; answers are read by the serialisers
    // registered on the client.
    void JsonSerialiser(Shared<IJsonSerialiser> serialiser) override {
        jsonSerialiser = OrvaneSerialiser(std::move(serialiser));
    }
    void XmlSerialiser(Shared<IXmlSerialiser> serialiser) override {
        xmlSerialiser = OrvaneSerialiser(std::move(serialiser));
    }
    void AddBody(const ValueType& type, const void* body) override;
    // Needs no serialiser and ignores the format: the text is sent as given.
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
    // Takes in every kind of parameter, so header values and the body stand beside query values: a
    // query value 2 followed by the body {} gives "2 {}".
    std::string Content() const override {
        std::vector<std::string> values;
        for (const Parameter& parameter : parameters) values.push_back(parameter.value);
        return Join(values, " ");
    }
    std::map<std::string, std::string> Headers() const override {
        std::map<std::string, std::string> headers;
        for (const Parameter& parameter : parameters) {
            // emplace keeps the first value of a repeated name, whereas Build passes on every one.
            // The content type of the body is not in this map either, since Build adds it.
            if (parameter.kind == Kind::Header) headers.emplace(parameter.name, parameter.value);
        }
        return headers;
    }
    double Timeout() const override { return timeoutMilliseconds / 1000.0; }
    void Timeout(double seconds) override;
    double ReadWriteTimeout() const override { return readWriteTimeoutMilliseconds / 1000.0; }
    void ReadWriteTimeout(double seconds) override;
    Shared<IHandle> Send(Action<const Shared<IResponse>&> responseAction, Action<> cancelAction) override;

    bool Cancel() override;
    /// Before sending: the send then reports cancellation at once.
    void Abort();

    // Tested before use, since a response can keep its request longer than the client lives.
    // Without a client, Send reports cancellation and Leave does nothing.
    Ref<OrvaneClient> client;

private:
    // Keeps at most one body: the earlier one is erased first, so AddBody followed by AddJsonBody
    // sends only the JSON text.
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
    std::optional<OrvaneSerialiser> jsonSerialiser;
    std::optional<OrvaneSerialiser> xmlSerialiser;
    std::vector<Parameter> parameters;
    int timeoutMilliseconds = 0;
    int readWriteTimeoutMilliseconds = 0;
    // Null before Send and again once the transfer has ended. Cancel and Abort read it to tell
    // whether there is a transfer to stop.
    Shared<Platform::HttpTransfer> handle;
    // Makes a later Send call cancelAction straight away, and lets Cancel take a request without a
    // transfer out of the client's list.
    bool aborted = false;
    Ref<Execution::ExecutionManager> executionQueue;
};

/// What every answer of the web client offers. Everything but the status, the exception and the error needs a
/// completed transfer.
template <class TRestResponse>
class RestManager::OrvaneClient::ResponseCommon : public IResponse {
public:
    ResponseCommon(Shared<OrvaneClient::Request> request, TRestResponse response, std::exception_ptr exception)
        : response(std::move(response)), request(std::move(request)), exception(std::move(exception)) {}

    Ref<IRequest> Request() const override { return Ref<IRequest>(request); }
    // An exception outranks the outcome. Aborted has no status here and ends in the throw, but
    // Deliver passes that outcome to cancelAction and builds no Response for it.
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
    // A view into the body stored in this response, valid only while the response lives; Content
    // returns a copy.
    std::string_view RawBytes() const override { return Completed().body; }
    std::string Content() const override { return Completed().body; }
    std::string ContentType() const override { return Completed().Header("Content-Type").value_or(""); }
    // The size of the body as held here, not the value of a Content-Length header.
    int64_t ContentLength() const override { return static_cast<int64_t>(Completed().body.size()); }
    std::string ContentEncoding() const override { return Completed().Header("Content-Encoding").value_or(""); }
    int StatusCode() const override { return Completed().statusCode; }
    int StatusCodeValue() const override { return StatusCode(); }
    // Built on the first call and then kept, so the returned reference is good for the life of the
    // response. If a header name occurs twice, the first value stays.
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
        // Because this goes through Headers, a request that did not complete throws here; nullopt
        // means a completed answer without the header.
        const auto& headers = Headers();
        const auto found = headers.find("EC");
        if (found == headers.end()) return std::nullopt;
        return found->second;
    }
    void ReadData(const ValueType& type, void* data) const override {
        // Looked up at the moment of reading, so a serialiser added to the client after the answer
        // arrived is found too. Once the client is gone there is none, and the call throws even
        // though the body is at hand.
        const std::optional<OrvaneSerialiser> serialiser =
            request->client ? request->client->SerialiserFor(ContentType()) : std::nullopt;
        if (!serialiser) throw InvalidOperationError("No reader for the content type \"" + ContentType() + "\"");
        serialiser->Deserialise(Content(), type, data);
    }

protected:
    // The gate in front of the body, status code and headers. A stored exception closes it even if
    // the outcome says Completed.
    const TRestResponse& Completed() const {
        if (exception || response.outcome != Platform::HttpOutcome::Completed) {
            throw InvalidOperationError("The request did not complete. Check Status for 'Completed' before calling");
        }
        return response;
    }

    TRestResponse response;
    Shared<OrvaneClient::Request> request;
    std::exception_ptr exception;
    mutable std::optional<std::map<std::string, std::string>> headerObjectsByFieldName;
};

/// An answer on its way to the main thread; executing it hands it to the caller.
class RestManager::OrvaneClient::Response : public ResponseCommon<Platform::HttpResponse>,
                                            public Execution::IExecutable,
                                            public Tracked {
public:
    Response(Shared<OrvaneClient::Request> request, Platform::HttpResponse response, std::exception_ptr exception,
             Action<const Shared<IResponse>&> completionAction, Action<> leave)
        : ResponseCommon(std::move(request), std::move(response), std::move(exception)),
          CompletionAction(std::move(completionAction)),
          leave(std::move(leave)) {
        // Deliver takes another path when the caller gave no action, so it never reaches this
        // throw.
        if (!CompletionAction) throw InvalidOperationError("Responses with no action are not supported");
    }

    void Execute() override {
        // Declared ahead of the action so that its destructor runs leave afterwards, also when the
        // action throws.
        RequestQueue::Finally done(leave);
        // Passing a Shared of this object lets the action keep the response after Execute has
        // returned.
        CompletionAction(Shared<IResponse>(this));
    }

    Action<const Shared<IResponse>&> CompletionAction;

private:
    Action<> leave;
};

}
