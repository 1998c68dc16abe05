#pragma once
// A message record and two sender interfaces. Nothing implements the senders
// and nothing creates a message; they are kept as the shared vocabulary.

#include <any>
#include <cstdint>

#include "src/core/MediatorEnum.h"

namespace Tarvo::Message {

class BClone {
public:
    virtual ~BClone() = default;
};

class MsgParam : public BClone {
public:
    int32_t Sender = 0;
    int32_t Receiver = 0;
    float Delay = 0.0f;
    int32_t commond = 0;
    std::any param;
    int32_t arg1 = 0;
    int32_t arg2 = 0;
};

enum class MsgRecType : int32_t { MakeSure = 0, IgnoreIt = 1 };

class IMsgSender {
public:
    virtual ~IMsgSender() = default;
    virtual bool SendMessage(int32_t senderID, int32_t recID, const MsgParam& param) = 0;
    virtual bool SendMessageAsync(int32_t senderID, int32_t recID, const MsgParam& param) = 0;
};

class IMsgSenderEx {
public:
    virtual ~IMsgSenderEx() = default;
    virtual bool sendMessage(Entity::MediatorEnum sender, Entity::MediatorEnum receiver, const MsgParam& param,
                             bool anonymous, MsgRecType sure) = 0;
    virtual bool SendMessageAsync(Entity::MediatorEnum sender, Entity::MediatorEnum receiver, const MsgParam& param,
                                  bool anonymous, MsgRecType sure) = 0;
};

}  // namespace Tarvo::Message
