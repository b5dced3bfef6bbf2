#pragma once

namespace Zelvoran {

/// Stands for asynchronous work. Hold it as `Shared<IHandle>`.
class IHandle {
public:
    virtual ~IHandle() = default;

    /// True when this call cancelled the work.
    virtual bool Cancel() = 0;
};

/// Stands for an asset load and the loads started under it; also known as `AssetManager::IHandle`.
class IAssetHandle : public IHandle {
public:
    virtual bool Finalised() const = 0;
};

}
