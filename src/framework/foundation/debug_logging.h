#pragma once

#include <map>
#include <mutex>
#include <set>

#include "engine/scene/logger.h"
#include "framework/core/debug_log_type.h"
#include "framework/prelude.h"

namespace Zelvoran {

using Engine::LogType;

/// Filters the engine's log by category and log type.
class DebugLogging {
public:
    static constexpr const char* internalCategory = "Zelvoran.DebugLogging";
    static constexpr const char* uncategorised = "<Uncategorised>";

    struct LogTypeFlags {
        explicit LogTypeFlags(bool allSet = false)
            : log(allSet), warning(allSet), error(allSet), asset(allSet), exception(allSet) {}

        bool Get(LogType logType) const;
        void Set(LogType logType, bool enabled);
        bool Empty() const { return !(log || warning || error || asset || exception); }
        void Add(const LogTypeFlags& other);

        bool log;
        bool warning;
        bool error;
        /// The flag for asserts.
        bool asset;
        bool exception;
    };

    /// A category that is not a class's name, valid while this lives. Make it a static constant.
    class CategoryAttribute {
    public:
        explicit CategoryAttribute(std::string name);
        ~CategoryAttribute();
        CategoryAttribute(const CategoryAttribute&) = delete;

        operator const std::string&() const { return name; }

    private:
        std::string name;
    };

    /// The filter that stands between the engine's logger and the handler it had before.
    class Handler {
    public:
        explicit Handler(std::set<std::string> categorySet) : categorySet(std::move(categorySet)) {}

        void EnableCategory(const std::string& category, LogTypeFlags flags, bool additive);
        void EnableCategory(const std::string& category, LogType logType, bool enabled);
        /// Returns the handler that passing messages went to before.
        Engine::Logger::Handler Embed(Engine::Logger::Handler handler);
        bool CategoryEnabled(const std::string& category, LogType logType) const;
        /// Exceptions are never filtered.
        void Log(LogType logType, const std::string& category, const std::string& message) const;

    private:
        const std::set<std::string> categorySet;
        /// Workers log while the main thread switches categories.
        mutable std::recursive_mutex mutex;
        Engine::Logger::Handler defaultHandler;
        std::map<std::string, LogTypeFlags> enabledCategoryMap;
    };

    /// Installs the filter on first use. It starts by passing everything but the plain logs of known categories.
    static Handler& RegisterHandler();
    static std::set<std::string> Categories();
    static void EnableCategory(const std::string& category, LogType logType, bool enabled);
    static void EnableCategorySet(const std::set<std::string>& categorySet, LogTypeFlags flags, bool additive);
    static Engine::Logger::Handler EmbedHandler(Engine::Logger::Handler handler);

    /// The class's full name. Instances of templates have no category.
    static std::string GetLogCategory(const std::type_info& type);
    static std::string GetLogCategory(const TypeInfo& type) { return GetLogCategory(type.CppType()); }
    template <class Object>
    static std::string GetLogCategory(const Object& logObject) {
        return GetLogCategory(typeid(logObject));
    }
};

/// Listens for errors that leave a hook or routine, from its creation until it is disposed.
class UnhandledExceptionHandler : public Tracked {
public:
    static const DebugLogging::CategoryAttribute logCategory;

    UnhandledExceptionHandler();
    void Dispose();

private:
    /// The engine has reported and logged the error already.
    void OnUnhandledException(std::exception_ptr) {}
};

namespace Profiling {

/// Marks stretches of work for a profiler. No build has one, so the marks cost nothing.
class ProfilerSampleGroup {
public:
    explicit constexpr ProfilerSampleGroup(std::string_view /*suffix*/) {}

    void BeginSample(const std::type_info& /*type*/) const {}
    void EndSample() const {}
};

}

}
