#pragma once

#include <list>
#include <map>
#include <optional>

#include "base/value_type.h"
#include "framework/core/asynchronous_operation.h"
#include "framework/core/execution/execution_queue.h"
#include "framework/core/managed/managed_object.h"
#include "framework/core/manager.h"
#include "platform/http.h"

namespace Zelvoran::Execution {
class ExecutionManager;
}

namespace Zelvoran::Networking {

/// What a transport hands back for a message: the HTTP status code and the service's own error code.
class ITransportResponse {
public:
    virtual ~ITransportResponse() = default;

    virtual int StatusCodeValue() const = 0;
    virtual std::optional<std::string> ErrorCode() const = 0;
};

/// Anything a transport can send.
class ITransportRequest {
public:
    virtual ~ITransportRequest() = default;
};

/// Callbacks of a network call that did not end in plain completion.
template <class TStatus>
class INetworkOperationCommon {
public:
    virtual ~INetworkOperationCommon() = default;

    virtual void OnIncomplete(TStatus status) = 0;
    virtual void OnTimeout() = 0;
    virtual void OnFailed(const Shared<IError>& error) = 0;
    virtual void OnException(std::exception_ptr exception) = 0;
    virtual void OnCancel() = 0;
};

template <class TStatus, class... TData>
class INetworkOperation : public INetworkOperationCommon<TStatus> {
public:
    virtual void OnComplete(TStatus status, TData... data) = 0;
};

/// The callbacks of a network call, by value; each outcome without a subscriber is ignored.
template <class TStatus, class... TData>
class DefaultNetworkOperation : public INetworkOperation<TStatus, TData...> {
public:
    Event<TStatus, TData...> completeAction;
    Event<TStatus> incompleteAction;
    Event<> timeoutAction;
    Event<const Shared<IError>&> failedAction;
    Event<std::exception_ptr> exceptionAction;
    Event<> cancelAction;

    void OnComplete(TStatus status, TData... data) override { completeAction(status, std::move(data)...); }
    void OnIncomplete(TStatus status) override { incompleteAction(status); }
    void OnTimeout() override { timeoutAction(); }
    void OnFailed(const Shared<IError>& error) override { failedAction(error); }
    void OnException(std::exception_ptr exception) override { exceptionAction(exception); }
    void OnCancel() override { cancelAction(); }
};

/// Talks to web services that exchange JSON. Answers, and cancellations, reach callers on the main thread through
/// the execution queue, in the frame after the transfer ended. The service's address comes from the caller.
class RestManager : public Manager {
public:
    enum class SubSystem { Orvane = 0 };
    enum class RequestMethod { Get = 0, Post = 1, Put = 2, Delete = 3, Head = 4, Options = 5, Patch = 6, Merge = 7 };
    enum class RequestFormat { Json = 0, XML = 1 };
    enum class ResponseStatus { Completed = 0, Exception = 1, Error = 2, TimedOut = 3 };

    class IResponse;
    template <class TData>
    class IResponseOf;
    class RequestQueue;
    class OrvaneClient;

    /// A transfer that failed, in the words of the web client.
    class Error : public IError {
    public:
        explicit Error(std::string errorMessage) : Message(std::move(errorMessage)) {}

        void Log() const override {}

        std::string Message;
    };

    /// Turns bodies into text and back. The typed calls go through a value type, since the body's type is the caller's.
    class ISerialiser {
    public:
        virtual ~ISerialiser() = default;

        virtual std::string Serialise(const ValueType& type, const void* requestObject) = 0;
        /// Fills `responseObject`, which holds a default value of `type`. Throws for a text it cannot read.
        virtual void Deserialise(std::string_view responseData, const ValueType& type, void* responseObject) = 0;
        template <class TObject>
        std::string Serialise(const TObject& requestObject) {
            return Serialise(ValueTypeOf<TObject>(), &requestObject);
        }
        template <class TObject>
        TObject Deserialise(std::string_view responseData) {
            TObject responseObject{};
            Deserialise(responseData, ValueTypeOf<TObject>(), &responseObject);
            return responseObject;
        }

        virtual std::string RootElement() const = 0;
        virtual void RootElement(std::string value) = 0;
        virtual std::string Namespace() const = 0;
        virtual void Namespace(std::string value) = 0;
        virtual std::string DateFormat() const = 0;
        virtual void DateFormat(std::string value) = 0;
        virtual std::string RequestContentType() const = 0;
        virtual std::vector<std::string> ReponseContentTypeList() const = 0;
    };
    class IJsonSerialiser : public ISerialiser {};
    class IXmlSerialiser : public ISerialiser {};

    /// The common part of JSON serialisers; the reading and writing are the subclass's.
    class JsonSerialiserCommon : public IJsonSerialiser {
    public:
        std::string RootElement() const override { return rootElement; }
        void RootElement(std::string value) override { rootElement = std::move(value); }
        std::string Namespace() const override { return namespaceName; }
        void Namespace(std::string value) override { namespaceName = std::move(value); }
        std::string DateFormat() const override { return dateFormat; }
        void DateFormat(std::string value) override { dateFormat = std::move(value); }
        std::string RequestContentType() const override { return "application/json"; }
        std::vector<std::string> ReponseContentTypeList() const override {
            return {"application/json", "text/json", "text/x-json", "text/javascript", "*+json"};
        }

    private:
        std::string rootElement;
        std::string namespaceName;
        std::string dateFormat;
    };

    /// One call to a service, filled in before `Send`. The handle that `Send` gives is the request itself.
    class IRequest : public ITransportRequest {
    public:
        virtual void Format(RequestFormat format) = 0;
        virtual void JsonSerialiser(Shared<IJsonSerialiser> serialiser) = 0;
        virtual void XmlSerialiser(Shared<IXmlSerialiser> serialiser) = 0;
        /// Written by the serialiser of the request's format.
        template <class TObject>
        void AddBody(const TObject& body) {
            AddBody(ValueTypeOf<TObject>(), &body);
        }
        virtual void AddBody(const ValueType& type, const void* body) = 0;
        virtual void AddJsonBody(std::string json) = 0;
        virtual void AddHeader(std::string name, std::string value) = 0;
        virtual void AddQueryParameter(std::string name, std::string value) = 0;
        /// Fills the part "{name}" of the resource.
        virtual void AddUrlSegmentParameter(std::string name, std::string value) = 0;
        virtual std::string Uri() const = 0;
        /// The values of all parameters, one space between each.
        virtual std::string Content() const = 0;
        virtual std::map<std::string, std::string> Headers() const = 0;
        /// In seconds; 0 leaves the client's.
        virtual double Timeout() const = 0;
        virtual void Timeout(double seconds) = 0;
        virtual double ReadWriteTimeout() const = 0;
        virtual void ReadWriteTimeout(double seconds) = 0;
        virtual Shared<IHandle> Send(Action<const Shared<IResponse>&> responseAction, Action<> cancelAction) = 0;
        /// The answer's body is read by the client's serialiser for its content type.
        template <class TData>
        Shared<IHandle> Send(Action<const Shared<IResponseOf<TData>>&> responseAction, Action<> cancelAction);
    };

    /// How a call ended. Everything but the status, the exception and the error needs a completed call.
    class IResponse : public ITransportResponse {
    public:
        virtual Ref<IRequest> Request() const = 0;
        virtual ResponseStatus Status() const = 0;
        virtual std::exception_ptr Exception() const = 0;
        virtual Shared<RestManager::Error> Error() const = 0;
        virtual std::string_view RawBytes() const = 0;
        virtual std::string Content() const = 0;
        virtual std::string ContentType() const = 0;
        virtual int64_t ContentLength() const = 0;
        virtual std::string ContentEncoding() const = 0;
        virtual int StatusCode() const = 0;
        virtual const std::map<std::string, std::string>& Headers() const = 0;
        /// Reads the body through the serialiser registered for its content type.
        virtual void ReadData(const ValueType& type, void* data) const = 0;
    };
    template <class TData>
    class IResponseOf : public IResponse {
    public:
        virtual const TData& Data() const = 0;
    };

    /// Requests on one base address.
    class IClient {
    public:
        virtual ~IClient() = default;

        virtual Shared<IRequest> CreateRequest(RequestMethod method) = 0;
        virtual Shared<IRequest> CreateRequest(std::string resource, RequestMethod method) = 0;
        virtual void AddResponseSerialiser(const Shared<ISerialiser>& serialiser) = 0;
        /// In seconds, kept as whole milliseconds; 0 for no limit.
        virtual double Timeout() const = 0;
        virtual void Timeout(double seconds) = 0;
        /// The longest silence of a transfer, in seconds; 0 for the web client's default.
        virtual double ReadWriteTimeout() const = 0;
        virtual void ReadWriteTimeout(double seconds) = 0;
        virtual void Release() = 0;
    };

    /// Sends its requests one at a time, in the order queued. Each entry's handle takes it out while it waits.
    class RequestQueue : public ManagedObject<RestManager> {
    public:
        class Request;
        template <class TData>
        class DataRequest;

        Shared<IHandle> QueueRequest(const Shared<IRequest>& request, Action<const Shared<IResponse>&> responseAction,
                                     Action<> cancelAction);
        template <class TData>
        Shared<IHandle> QueueRequest(const Shared<IRequest>& request,
                                     Action<const Shared<IResponseOf<TData>>&> responseAction, Action<> cancelAction);

        /// Waiting entries, the one in flight first.
        int Count() const { return static_cast<int>(queue.size()); }

        /// Runs its action when it goes, also by an exception.
        struct Finally {
            explicit Finally(Action<> action) : action(std::move(action)), exceptions(std::uncaught_exceptions()) {}
            Finally(const Finally&) = delete;
            /// While an exception unwinds, what the action throws is reported rather than thrown.
            ~Finally() noexcept(false);
            Action<> action;
            int exceptions;
        };

    private:
        Shared<IHandle> Append(const Shared<Request>& entry, const Shared<IRequest>& request, Action<> cancelAction);
        void ProcessQueue();
        void Finish(const Shared<Request>& entry);

        std::list<Shared<Request>> queue;
    };

    /// Only `SubSystem::Orvane` exists. A persistent client outlives the manager's deactivation.
    Shared<IClient> CreateClient(const std::string& url, SubSystem subSystem, bool persistDeactivate);
    Shared<RequestQueue> CreateQueue();

protected:
    void OnRegister() override;

private:
    Ref<Execution::ExecutionManager> executionManager;
};

DESCRIBE_ENUM(RestManager::SubSystem, Orvane)
DESCRIBE_ENUM(RestManager::RequestMethod, Get, Post, Put, Delete, Head, Options, Patch, Merge)
DESCRIBE_ENUM(RestManager::RequestFormat, Json, XML)
DESCRIBE_ENUM(RestManager::ResponseStatus, Completed, Exception, Error, TimedOut)

/// An entry of a request queue; cancelling it before it is sent takes it out of the queue.
class RestManager::RequestQueue::Request : public IHandle, public Tracked {
public:
    bool Cancel() override;
    /// Sends `SendRequest`; `finish` takes the entry out of the queue once its action has run.
    virtual Shared<IHandle> Send(const Action<>& finish, Action<> cancel);

    Ref<RequestQueue> queue;
    std::optional<std::list<Shared<Request>>::iterator> queueNode;
    Action<const Shared<IResponse>&> ResponseAction;
    Action<> CancelAction;
    Shared<IRequest> SendRequest;
    Shared<IHandle> sendHandle;
};

/// An entry whose answer is read as `TData`; it has no untyped `ResponseAction`.
template <class TData>
class RestManager::RequestQueue::DataRequest : public Request {
public:
    Shared<IHandle> Send(const Action<>& finish, Action<> cancel) override {
        return SendRequest->template Send<TData>(
            [action = dataResponseAction, finish](const Shared<IResponseOf<TData>>& response) {
                Finally done(finish);
                if (action) action(response);
            },
            std::move(cancel));
    }

    Action<const Shared<IResponseOf<TData>>&> dataResponseAction;
};

template <class TData>
Shared<IHandle> RestManager::RequestQueue::QueueRequest(const Shared<IRequest>& request,
                                                        Action<const Shared<IResponseOf<TData>>&> responseAction,
                                                        Action<> cancelAction) {
    const auto entry = MakeShared<DataRequest<TData>>();
    entry->dataResponseAction = std::move(responseAction);
    return Append(entry, request, std::move(cancelAction));
}

template <class TData>
Shared<IHandle> RestManager::IRequest::Send(Action<const Shared<IResponseOf<TData>>&> responseAction,
                                            Action<> cancelAction) {
    class Typed : public IResponseOf<TData> {
    public:
        explicit Typed(Shared<IResponse> inner) : inner(std::move(inner)) {}
        Ref<IRequest> Request() const override { return inner->Request(); }
        ResponseStatus Status() const override { return inner->Status(); }
        std::exception_ptr Exception() const override { return inner->Exception(); }
        Shared<RestManager::Error> Error() const override { return inner->Error(); }
        std::string_view RawBytes() const override { return inner->RawBytes(); }
        std::string Content() const override { return inner->Content(); }
        std::string ContentType() const override { return inner->ContentType(); }
        int64_t ContentLength() const override { return inner->ContentLength(); }
        std::string ContentEncoding() const override { return inner->ContentEncoding(); }
        int StatusCode() const override { return inner->StatusCode(); }
        int StatusCodeValue() const override { return inner->StatusCodeValue(); }
        std::optional<std::string> ErrorCode() const override { return inner->ErrorCode(); }
        const std::map<std::string, std::string>& Headers() const override { return inner->Headers(); }
        void ReadData(const ValueType& type, void* data) const override { inner->ReadData(type, data); }
        const TData& Data() const override {
            if (!data) {
                TData read{};
                inner->ReadData(ValueTypeOf<TData>(), &read);
                data = std::move(read);
            }
            return *data;
        }

    private:
        Shared<IResponse> inner;
        mutable std::optional<TData> data;
    };
    Action<const Shared<IResponse>&> untyped;
    if (responseAction) {
        untyped = [responseAction = std::move(responseAction)](const Shared<IResponse>& response) {
            responseAction(MakeShared<Typed>(response));
        };
    }
    return Send(std::move(untyped), std::move(cancelAction));
}

}
