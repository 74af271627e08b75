#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "utility/Result.h"

namespace services {

// The LAN layer's discovery: a broadcaster sends its key, version and data to a UDP port at an
// interval; a listener on that port hands each announcement that carries the same key and version
// to OnReceivedBroadcast with the sender's address. The socket work runs in the component's
// Update on the main thread and never blocks.
//
// The fields are the component's settings. The broadcast address is the limited broadcast address
// by default; runs of two games on one machine and the tests set loopback. The settings store may
// override the address and the port (BroadcastAddressKey, BroadcastPortKey), read at Initialize.
class NetworkDiscovery : public engine::Component {
public:
    static constexpr const char* BroadcastAddressKey = "NetworkDiscovery.BroadcastAddress";
    static constexpr const char* BroadcastPortKey = "NetworkDiscovery.BroadcastPort";
    static constexpr const char* LimitedBroadcastAddress = "255.255.255.255";
    static constexpr int DefaultBroadcastPort = 47777;
    static constexpr std::size_t MaxBroadcastDataBytes = 512;

    int broadcastPort = DefaultBroadcastPort;  // 0 on a listener takes a free port (BoundPort)
    int broadcastKey = 2222;
    int broadcastVersion = 1;
    int broadcastSubVersion = 1;
    float broadcastInterval = 1.0f;  // seconds of unscaled time
    std::string broadcastData = "HELLO";
    std::string broadcastAddress = LimitedBroadcastAddress;
    std::string listenAddress = "0.0.0.0";

    NetworkDiscovery();
    ~NetworkDiscovery() override;

    // Reads the stored overrides of the settings; false (and a logged error) when they are unusable.
    bool Initialize();
    bool StartAsServer();
    bool StartAsClient();
    void StopBroadcast();
    bool running() const { return isServer || isClient; }
    bool IsServer() const { return isServer; }
    bool IsClient() const { return isClient; }
    // The port a listener is bound to (0 when not listening).
    std::uint16_t BoundPort() const;

    // The announcement a broadcaster sends, and its reading (none for a packet of another game,
    // key or version, or one that is cut or padded).
    std::string EncodeAnnouncement() const;
    utility::Result<std::string> DecodeAnnouncement(const std::string& packet) const;

protected:
    // Called on the main thread for every announcement heard while listening.
    virtual void OnReceivedBroadcast(const std::string& fromAddress, const std::string& data);

    void Update() override;
    void OnDestroy() override;

private:
    struct Sockets;
    void Listen();
    void Broadcast();

    std::unique_ptr<Sockets> sockets;
    bool isServer = false;
    bool isClient = false;
    bool initialized = false;
    double nextBroadcast = 0;
    struct Heard {
        std::string address;
        std::string data;
    };
    std::vector<Heard> heard;
    std::vector<Heard> delivering;  // reused between frames
};

}  // namespace services
