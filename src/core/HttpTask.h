#pragma once
// Task types kept for completeness; nothing in the game uses them.

namespace TarvoCore {

class HttpTask {};

class ITask {
public:
    virtual ~ITask() = default;
    virtual void Run() = 0;
};

}  // namespace TarvoCore
