#pragma once
// A proxy: a named data holder registered with the facade.

#include <any>
#include <string>

#include "engine/mvc/Notifier.h"

namespace engine::mvc {

class Proxy : public Notifier {
public:
    explicit Proxy(std::string name, std::any data = {});

    const std::string& ProxyName() const { return name_; }
    const std::any& Data() const { return data_; }
    void Data(std::any data) { data_ = std::move(data); }

    virtual void OnRegister() {}
    virtual void OnRemove() {}

private:
    std::string name_;
    std::any data_;
};

} // namespace engine::mvc
