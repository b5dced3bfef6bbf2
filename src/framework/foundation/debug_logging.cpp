/*
 * Puts a filter in front of the engine's logger that passes or drops messages by category and
 * type. RegisterHandler installs it once, on first use, and the other static calls go through it,
 * so any of them may come first. Categories come from CategoryAttribute objects and from the types
 * derived from IDebugLogType, and are collected at installation; one that is unknown then is
 * treated as uncategorised.
 */
#include "framework/foundation/debug_logging.h"

namespace Zelvoran {
namespace {

using Engine::Logger;
using Flags = DebugLogging::LogTypeFlags;

/// In the order of `LogType`.
constexpr std::array flagOfType{&Flags::error, &Flags::asset, &Flags::warning, &Flags::log, &Flags::exception};

// Empty until RegisterHandler fills it, which is how later calls find the filter already
// installed.
struct InstalledFilter {
    std::shared_ptr<DebugLogging::Handler> handler;
};

std::multiset<std::string>& NamedCategories() {
    // A local static exists before the first attribute uses it, whatever the order of static
    // initialisation, and outlives static attributes. It is a multiset because two attributes may
    // carry the same name.
    static std::multiset<std::string> names;
    return names;
}

}

bool Flags::Get(LogType logType) const {
    const auto index = static_cast<size_t>(logType);
    // A type beyond the table counts as disabled, and Set ignores it.
    return index < flagOfType.size() && this->*flagOfType[index];
}

void Flags::Set(LogType logType, bool enabled) {
    if (const auto index = static_cast<size_t>(logType); index < flagOfType.size()) this->*flagOfType[index] = enabled;
}

void Flags::Add(const Flags& other) {
    for (const auto flag : flagOfType) this->*flag |= other.*flag;
}

DebugLogging::CategoryAttribute::CategoryAttribute(std::string name) : name(std::move(name)) {
    NamedCategories().insert(this->name);
}

// Erases by iterator to remove one entry; erasing by name would also drop those of other
// attributes that share it.
DebugLogging::CategoryAttribute::~CategoryAttribute() { NamedCategories().erase(NamedCategories().find(name)); }

void DebugLogging::Handler::EnableCategory(const std::string& category, LogTypeFlags flags, bool additive) {
    const std::scoped_lock lock(mutex);
    // Empty flags remove the entry whatever `additive` says, and a known category without an entry
    // is silent.
    if (flags.Empty()) {
        enabledCategoryMap.erase(category);
        return;
    }
    LogTypeFlags& entry = enabledCategoryMap[category];
    if (additive) flags.Add(entry);
    entry = flags;
}

void DebugLogging::Handler::EnableCategory(const std::string& category, LogType logType, bool enabled) {
    const std::scoped_lock lock(mutex);
    // The lookup may create an empty entry. The call below stores the changed copy, or erases the
    // entry if no flag is left. That call locks again, so the mutex has to allow re-entry by the
    // same thread.
    LogTypeFlags flags = enabledCategoryMap[category];
    flags.Set(logType, enabled);
    EnableCategory(category, flags, false);
}

Logger::Handler DebugLogging::Handler::Embed(Logger::Handler handler) {
    const std::scoped_lock lock(mutex);
    return std::exchange(defaultHandler, std::move(handler));
}

bool DebugLogging::Handler::CategoryEnabled(const std::string& category, LogType logType) const {
    const std::scoped_lock lock(mutex);
    // The fallback is for categories outside the known set. A known category that has been
    // switched off does not borrow the uncategorised flags.
    const auto entry = enabledCategoryMap.find(categorySet.contains(category) ? category : uncategorised);
    return entry != enabledCategoryMap.end() && entry->second.Get(logType);
}

void DebugLogging::Handler::Log(LogType logType, const std::string& category, const std::string& message) const {
    const std::scoped_lock lock(mutex);
    // Exceptions pass whatever the flags say. Until Embed has supplied a handler, messages are
    // dropped.
    if (defaultHandler && (logType == LogType::Exception || CategoryEnabled(category, logType))) {
        defaultHandler(logType, category, message);
    }
}

DebugLogging::Handler& DebugLogging::RegisterHandler() {
    Logger& logger = Engine::Slot<Logger>();
    std::shared_ptr<Handler>& handler = Engine::Slot<InstalledFilter>().handler;
    if (handler) return *handler;

    // Collected before the filter is installed, so an error about a reserved name still goes to
    // the logger's earlier handler.
    const std::set<std::string> categories = Categories();
    // Stored before the set-up below, because EnableCategorySet and EnableCategory call
    // RegisterHandler again and must find it instead of installing another.
    handler = std::make_shared<Handler>(categories);
    handler->EnableCategory(internalCategory, LogTypeFlags(true), false);
    // The old handler becomes the target behind the filter. The bound shared pointer keeps the
    // filter alive for as long as the logger holds the function.
    handler->Embed(logger.ReplaceHandler(std::bind_front(&Handler::Log, handler)));
    logger.Log(LogType::Log, internalCategory, "Registered handler");

    // Every category starts with all types but plain logs. This also replaces the full flags of
    // the internal category, which were needed for the message above; uncategorised gets its plain
    // logs back below.
    LogTypeFlags problems(true);
    problems.log = false;
    EnableCategorySet(categories, problems, false);
    EnableCategory(uncategorised, LogType::Log, true);
    return *handler;
}

std::set<std::string> DebugLogging::Categories() {
    std::set<std::string> categories{uncategorised, internalCategory};
    for (const std::string& name : NamedCategories()) {
        if (name == uncategorised || name == internalCategory) {
            Engine::Slot<Logger>().Log(LogType::Error, internalCategory, "Cannot use " + name + " as a category name");
        }
        categories.insert(name);
    }
    for (const TypeInfo* type : TypesDerivedFrom(&TypeOf<IDebugLogType>())) categories.insert(GetLogCategory(*type));
    return categories;
}

void DebugLogging::EnableCategory(const std::string& category, LogType logType, bool enabled) {
    RegisterHandler().EnableCategory(category, logType, enabled);
}

void DebugLogging::EnableCategorySet(const std::set<std::string>& categorySet, LogTypeFlags flags, bool additive) {
    Handler& handler = RegisterHandler();
    for (const std::string& category : categorySet) handler.EnableCategory(category, flags, additive);
}

Logger::Handler DebugLogging::EmbedHandler(Logger::Handler handler) {
    return RegisterHandler().Embed(std::move(handler));
}

std::string DebugLogging::GetLogCategory(const std::type_info& type) {
    const std::string name = FullNameOf(type);
    // Template instances have '<' in their name and share the uncategorised entry, so they do not
    // each become a category.
    return name.find('<') == std::string::npos ? name : uncategorised;
}

const DebugLogging::CategoryAttribute UnhandledExceptionHandler::logCategory("Unhandled Exception Handler");

UnhandledExceptionHandler::UnhandledExceptionHandler() {
    Engine::Slot<Logger>().UnhandledException.Add(this, &UnhandledExceptionHandler::OnUnhandledException);
}

void UnhandledExceptionHandler::Dispose() {
    // Removes the same object and method pair that the constructor added, so the logger stops
    // calling this object.
    Engine::Slot<Logger>().UnhandledException.Remove(this, &UnhandledExceptionHandler::OnUnhandledException);
}

}
