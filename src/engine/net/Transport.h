#pragma once
#include <string>
#include <vector>

#include "engine/net/NetTypes.h"
#include "engine/net/ServerSettings.h"
#include "engine/wire/Protocol.h"

namespace Engine {

// What the link to the room server reports while it is serviced.
struct LinkEvent {
    enum class Kind { Up, Message, Down };
    Kind kind = Kind::Message;
    Wire::Message message;                            // Kind::Message
    DisconnectCause cause = DisconnectCause::None;   // Kind::Down
    std::string region;                               // Kind::Up
};

// The connection to one room server; serviced on the main thread only.
class Transport {
public:
    virtual ~Transport() = default;
    // Starts connecting; with several candidates the one answering fastest
    // is kept. False when nothing could be started.
    virtual bool Connect(const std::vector<ServerEndpoint>& candidates) = 0;
    // Polls the link without waiting and appends what happened.
    virtual void Service(std::vector<LinkEvent>& out) = 0;
    virtual bool Send(const Wire::Message& message) = 0;
    virtual void Flush() = 0;
    // Tells the server and drops the link at once.
    virtual void Disconnect() = 0;
    virtual bool IsLinked() const = 0;
    virtual int Ping() const = 0;
};

} // namespace Engine
