#include "framework/content/io/file_manager.h"

#include "base/codecs.h"
#include "base/crypto.h"
#include "base/utf8.h"
#include "base/worker.h"
#include "engine/scene/logger.h"
#include "framework/content/io/file.h"
#include "framework/content/io/file_operation.h"
#include "framework/core/execution/execution_manager.h"

namespace Zelvoran::Io {

REGISTER_TYPE(FileManager);

namespace {

constexpr size_t longestHeader = FileManager::SaltLength + 3;

size_t HeaderLength(const Bytes& block) { return FileManager::SaltLength + ((block[0] ^ block[1]) >> 6); }

/// One thread serves every file, in the order asked: on a pool, of two writes to a path the earlier could land last
/// and win, and a read could overtake the write before it.
struct FileWorker : Worker {
    /// Slots end newest first, and the log has to outlast the work that writes to it.
    FileWorker() { Engine::Slot<Engine::Logger>(); }
};

}

Bytes FileManager::Obfuscate(ByteView byteArray) {
    Bytes block = SecureRandomBytes(longestHeader);
    block.resize(HeaderLength(block));
    block.insert(block.end(), byteArray.begin(), byteArray.end());
    uint8_t sum = 0;
    for (uint8_t& byte : block) byte = sum += ObfuscationTable[byte];
    return block;
}

Bytes FileManager::Deobfuscate(ByteView byteArray) {
    Bytes block;
    block.reserve(byteArray.size());
    uint8_t sum = 0;
    for (const uint8_t byte : byteArray) block.push_back(DeobfuscationTable[uint8_t(byte - std::exchange(sum, byte))]);
    if (block.size() < SaltLength || block.size() < HeaderLength(block)) {
        throw FormatError("The scrambled block is shorter than its header");
    }
    block.erase(block.begin(), block.begin() + HeaderLength(block));
    return block;
}

Bytes FileManager::LegacyDeobfuscate(ByteView byteArray) {
    Bytes bytes(byteArray.begin(), byteArray.end());
    for (uint8_t& byte : bytes) byte = DeobfuscationTable[byte];
    return bytes;
}

Bytes FileManager::Compress(std::string_view content) { return Gzip(BytesOf(content)); }

std::string FileManager::Decompress(ByteView byteArray) {
    const Bytes bytes = Gunzip(byteArray);
    std::string text = TextOf(bytes);
    return IsValidUtf8(text) ? text : FromCodePoints(std::u32string(bytes.begin(), bytes.end()));
}

void FileManager::WaitForWork() { Engine::Slot<FileWorker>().WaitUntilIdle(); }

void FileManager::OnRegister() {
    Manager::OnRegister();
    executionManger = GetInitialiser()->AcquireManager<Execution::ExecutionManager>();
}

void FileManager::CancelExecution(const Shared<IHandle>& operation) {
    if (auto* executable = dynamic_cast<Operation*>(operation.Get())) {
        executionManger->RemoveExecution(Shared<Execution::IExecutable>(executable));
    }
}

void FileManager::OnAppQuit() {
    Manager::OnAppQuit();
    // A save that is still on its way to the disk would be lost with the process.
    WaitForWork();
}

Shared<IHandle> FileManager::WriteFile(const SystemPath& path, Bytes data, DefaultAsynchronousOperation operation,
                                       bool obfuscate, bool persistDeactivate) {
    auto produce = [data = std::move(data), obfuscate]() mutable {
        return obfuscate ? Obfuscate(data) : std::move(data);
    };
    return Write(path, std::move(produce), std::move(operation), persistDeactivate);
}

Shared<IHandle> FileManager::WriteFile(const SystemPath& path, std::string_view text,
                                       DefaultAsynchronousOperation operation, bool compress, bool obfuscate,
                                       bool persistDeactivate) {
    return WriteFile(path, compress ? Compress(text) : BytesOf(text), std::move(operation), obfuscate,
                     persistDeactivate);
}

Shared<IHandle> FileManager::WriteJson(const SystemPath& path, const ValueType& type, const void* jsonObject,
                                       DefaultAsynchronousOperation operation, bool compress) {
    // The object is taken down here, because the caller goes on changing it while the worker runs.
    Json snapshot;
    std::exception_ptr failure;
    try {
        CustomContractResolver resolver;
        snapshot = JsonDotNetHelper::Write(type, jsonObject, {resolver});
    } catch (...) {
        failure = std::current_exception();
    }
    auto produce = [snapshot = std::move(snapshot), failure, compress] {
        if (failure) std::rethrow_exception(failure);
        return compress ? Compress(snapshot.ToString()) : BytesOf(snapshot.ToString());
    };
    return Write(path, std::move(produce), std::move(operation), true, true);
}

Shared<IHandle> FileManager::Write(const SystemPath& path, std::function<Bytes()> produce,
                                   DefaultAsynchronousOperation operation, bool persistDeactivate, bool isJson) {
    auto work = [path, produce = std::move(produce), isJson](Operation& write) {
        const Bytes bytes = produce();
        if (isJson && write.IsAbandoned()) return;
        const SystemPath temporary = path.CreateTemporary();
        Directory::EnsureExists(path.GetDirectory());
        File::WriteAllBytes(temporary, bytes);
        if (!write.HandleCompletion()) {
            File::Delete(temporary);
        } else if (File::Exists(path)) {
            File::Replace(temporary, path);
        } else {
            File::Move(temporary, path);
        }
    };
    return Start(CreateManagedObject<Operation>(std::move(operation), executionManger), std::move(work),
                 persistDeactivate);
}

Shared<IHandle> FileManager::ReadFile(const SystemPath& path, DefaultAsynchronousOperationOf<Bytes> operation,
                                      bool obfuscated, bool persistDeactivate) {
    auto read = [path, obfuscated](OperationOf<Bytes>& reading) {
        Bytes bytes = File::ReadAllBytes(path);
        reading.HandleCompletion(obfuscated ? Deobfuscate(bytes) : std::move(bytes));
    };
    return Read<Bytes>(std::move(read), std::move(operation), persistDeactivate);
}

Shared<IHandle> FileManager::ReadFile(const SystemPath& path, DefaultAsynchronousOperationOf<std::string> operation,
                                      bool compressed, bool obfuscated, bool persistDeactivate) {
    // The bytes become text on the main thread, where an error of the conversion goes to the caller's exception.
    auto convert = [operation, compressed](Bytes bytes) {
        std::string text;
        try {
            text = compressed ? Decompress(bytes) : TextOf(bytes);
        } catch (...) {
            operation.OnException(std::current_exception());
            return;
        }
        operation.OnComplete(std::move(text));
    };
    DefaultAsynchronousOperationOf<Bytes> read(Action<Bytes>(std::move(convert)), operation);
    return ReadFile(path, std::move(read), obfuscated, persistDeactivate);
}

std::string FileManager::ReadText(const SystemPath& path, bool compressed) {
    return compressed ? Decompress(File::ReadAllBytes(path)) : File::ReadAllText(path);
}

Shared<IHandle> FileManager::Start(const Shared<Operation>& started, Action<Operation&> work, bool persistDeactivate) {
    if (persistDeactivate) PersistManagedObject(started);
    Engine::Slot<FileWorker>().Post([started, work = std::move(work)] {
        try {
            work(*started);
        } catch (...) {
            started->HandleException(std::current_exception());
        }
        started->HandOver();
    });
    return started;
}

}
