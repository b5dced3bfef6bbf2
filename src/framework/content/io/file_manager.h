#pragma once

#include <array>
#include <bit>
#include <optional>

#include "base/bytes.h"
#include "base/enumeration.h"
#include "framework/content/io/paths.h"
#include "framework/content/json/json_dot_net_helper.h"
#include "framework/core/asynchronous_operation.h"
#include "framework/core/manager.h"

namespace Zelvoran::Execution {
class ExecutionManager;
}

namespace Zelvoran::Io {

/// Where a file operation stands. `Cancelled` and `Released` are final.
enum class OperationState { Active, Complete, Failed, Exception, Done, Cancelled, Released };
DESCRIBE_ENUM(OperationState, Active, Complete, Failed, Exception, Done, Cancelled, Released)

/// Reads and writes whole files off the main thread, in the order asked, and reports back on it. A write replaces its
/// target in one step or not at all. A missing file is a failure; any other error is an exception.
/// Operations are cancelled at a scene switch unless they have `persistDeactivate`, which the JSON ones always have.
class FileManager : public Manager {
public:
    using OperationState = Io::OperationState;
    using ByteTable = std::array<uint8_t, 256>;
    /// In io/file_operation.h.
    class Operation;
    template <class T>
    class OperationOf;

    static constexpr int SaltLength = 2;
    /// Scrambled files can be read only with this table, so it must never change. Each step is reversible.
    static constexpr ByteTable ObfuscationTable = [] {
        ByteTable table{};
        for (unsigned byte = 0; byte < table.size(); ++byte) {
            const uint8_t spread = std::rotl(static_cast<uint8_t>(byte * 167 + 91), 3);
            table[byte] = static_cast<uint8_t>((spread ^ (spread >> 4)) * 29 + 53);
        }
        return table;
    }();
    /// The entry at `ObfuscationTable[x]` is `x`.
    static constexpr ByteTable DeobfuscationTable = [] {
        ByteTable table{};
        for (unsigned byte = 0; byte < table.size(); ++byte) table[ObfuscationTable[byte]] = static_cast<uint8_t>(byte);
        return table;
    }();

    /// Hides bytes from a casual look; it is no encryption. The result is 2 to 5 bytes longer.
    static Bytes Obfuscate(ByteView byteArray);
    /// Throws `FormatError` for a block that is shorter than its header.
    static Bytes Deobfuscate(ByteView byteArray);
    static Bytes LegacyDeobfuscate(ByteView byteArray);
    static Bytes Compress(std::string_view content);
    /// Bytes that are not UTF-8 are taken as one character each. Throws `FormatError` for damaged input.
    static std::string Decompress(ByteView byteArray);

    /// Blocks until the worker has done all it was given. The outcomes follow in the next frame.
    static void WaitForWork();

    /// Lets what is being written reach the disk.
    void OnAppQuit() override;

    Shared<IHandle> WriteFile(const SystemPath& path, Bytes data, DefaultAsynchronousOperation operation,
                              bool obfuscate = false, bool persistDeactivate = false);
    Shared<IHandle> WriteFile(const SystemPath& path, std::string_view text, DefaultAsynchronousOperation operation,
                              bool compress = false, bool obfuscate = false, bool persistDeactivate = false);
    Shared<IHandle> ReadFile(const SystemPath& path, DefaultAsynchronousOperationOf<Bytes> operation,
                             bool obfuscated = false, bool persistDeactivate = false);
    Shared<IHandle> ReadFile(const SystemPath& path, DefaultAsynchronousOperationOf<std::string> operation,
                             bool compressed, bool obfuscated, bool persistDeactivate);

    /// Writes the object as it is during the call.
    template <class T>
    Shared<IHandle> WriteJsonFile(const SystemPath& path, const T& jsonObject, DefaultAsynchronousOperation operation,
                                  bool compress = false) {
        return WriteJson(path, ValueTypeOf<T>(), &jsonObject, std::move(operation), compress);
    }
    /// Completes with nothing for malformed JSON. `T` is filled on the worker, so it must hold no engine object.
    template <class T>
    Shared<IHandle> ReadJsonFile(const SystemPath& path, DefaultAsynchronousOperationOf<std::optional<T>> operation,
                                 bool compressed = false) {
        auto read = [path, compressed](OperationOf<std::optional<T>>& reading) {
            const std::string text = ReadText(path, compressed);
            if (!reading.IsAbandoned()) reading.HandleCompletion(JsonDotNetHelper::DeserialiseObject<T>(text));
        };
        return Read<std::optional<T>>(std::move(read), std::move(operation), true);
    }

    /// Withdraws a finished operation before it is reported, so that its caller is never told.
    void CancelExecution(const Shared<IHandle>& operation);

protected:
    void OnRegister() override;

private:
    static std::string ReadText(const SystemPath& path, bool compressed);

    Shared<IHandle> WriteJson(const SystemPath& path, const ValueType& type, const void* jsonObject,
                              DefaultAsynchronousOperation operation, bool compress);
    /// `produce` and `read` run on the worker. A JSON write stops when it was abandoned before it was produced.
    Shared<IHandle> Write(const SystemPath& path, std::function<Bytes()> produce,
                          DefaultAsynchronousOperation operation, bool persistDeactivate, bool isJson = false);
    /// A missing file is a failure.
    template <class T>
    Shared<IHandle> Read(Action<OperationOf<T>&> read, DefaultAsynchronousOperationOf<T> operation,
                         bool persistDeactivate) {
        // Generic, since `Operation` is complete only at the end of this file.
        auto work = [read = std::move(read)](auto& reading) {
            try {
                read(static_cast<OperationOf<T>&>(reading));
            } catch (const FileNotFoundError&) {
                reading.HandleError(MakeShared<ExceptionError>(std::current_exception()));
            }
        };
        return Start(CreateManagedObject<OperationOf<T>>(std::move(operation), executionManger), std::move(work),
                     persistDeactivate);
    }
    Shared<IHandle> Start(const Shared<Operation>& started, Action<Operation&> work, bool persistDeactivate);

    Ref<Execution::ExecutionManager> executionManger;
};

}

#include "framework/content/io/file_operation.h"
