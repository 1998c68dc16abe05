#pragma once
// Native libraries the game calls by entry-point name. On the desktop they
// are in-process function tables: the publisher SDK's stand-in is provided
// under "brindelsdk", and tests may provide a scriptable fake under the same
// name. Nothing is loaded from disk.

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine::device {

class NativeLibrary {
public:
    using Symbol = void (*)();

    virtual ~NativeLibrary() = default;
    // The entry point of that name, or nullptr.
    virtual Symbol Find(std::string_view name) const = 0;
    template <typename F> F FindAs(std::string_view name) const { return reinterpret_cast<F>(Find(name)); }

    // The library provided under name (the built-in stand-ins included), or
    // nullptr (logged).
    static std::shared_ptr<NativeLibrary> Open(const std::string& name);
    // Provides a library under name for later Open calls; nullptr withdraws it
    // (the built-in stand-in then answers again).
    static void Provide(const std::string& name, std::shared_ptr<NativeLibrary> library);
};

// A library made of entry points added by name.
class FunctionTable : public NativeLibrary {
public:
    template <typename F> FunctionTable& Add(const std::string& name, F function) {
        symbols_[name] = reinterpret_cast<Symbol>(function);
        return *this;
    }
    Symbol Find(std::string_view name) const override;

private:
    std::map<std::string, Symbol, std::less<>> symbols_;
};

} // namespace engine::device
