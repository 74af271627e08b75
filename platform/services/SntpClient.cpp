#include "platform/services/SntpClient.h"

#ifndef ASIO_STANDALONE
#define ASIO_STANDALONE
#endif
#include <ares.h>

#include <array>
#include <asio.hpp>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>

#include "utility/Result.h"

namespace services {

namespace {

// The names the game's logs have always used for socket errors.
std::string SocketErrorName(const std::error_code& error) {
    namespace e = asio::error;
    if (error == e::timed_out) return "TimedOut";
    if (error == e::connection_refused) return "ConnectionRefused";
    if (error == e::connection_reset) return "ConnectionReset";
    if (error == e::connection_aborted) return "ConnectionAborted";
    if (error == e::network_unreachable) return "NetworkUnreachable";
    if (error == e::network_down) return "NetworkDown";
    if (error == e::network_reset) return "NetworkReset";
    if (error == e::host_unreachable) return "HostUnreachable";
    if (error == e::operation_aborted) return "OperationAborted";
    if (error == e::access_denied) return "AccessDenied";
    if (error == e::message_size) return "MessageSize";
    if (error == e::no_buffer_space) return "NoBufferSpaceAvailable";
    if (error == e::address_in_use) return "AddressAlreadyInUse";
    if (error == e::not_connected) return "NotConnected";
    if (error == e::shut_down) return "Shutdown";
    if (error == e::would_block || error == e::try_again) return "WouldBlock";
    return "SocketError";
}

// Name lookups through c-ares, driven by the client's io_context: c-ares says which of its sockets
// it waits on and until when, asio waits for that, and c-ares reads the answers. Every lookup runs
// at once beside the others, and destroying the resolver cancels the ones in flight without their
// answers. Used on the network thread only (made and destroyed while that thread does not run).
class NameResolver {
public:
    // The first IPv4 address of the name, or why there is none.
    using Done = std::function<void(utility::Result<asio::ip::address_v4> address)>;

    NameResolver(asio::io_context& context, const SntpClientOptions& options) : io(context), timer(context) {
        static std::once_flag initialised;
        std::call_once(initialised, [] { ares_library_init(ARES_LIB_INIT_ALL); });
        ares_options settings{};
        int mask = ARES_OPT_SOCK_STATE_CB | ARES_OPT_TIMEOUTMS | ARES_OPT_TRIES;
        settings.sock_state_cb = &NameResolver::OnSocketState;
        settings.sock_state_cb_data = this;
        // Two tries whose time-outs (t, then 2t) outlast the lookup's own bound, which ends it first.
        settings.timeout = static_cast<int>(std::max<std::int64_t>(50, options.lookupTimeout.count() / 2));
        settings.tries = 2;
        std::string lookups = "b";
        if (!options.nameServers.empty()) {
            // Only the servers named: neither the hosts file nor the search domains are consulted.
            mask |= ARES_OPT_LOOKUPS | ARES_OPT_FLAGS;
            settings.lookups = lookups.data();
            settings.flags = ARES_FLAG_NOSEARCH;
        }
        int status = ares_init_options(&channel, &settings, mask);
        if (status == ARES_SUCCESS && !options.nameServers.empty())
            status = ares_set_servers_ports_csv(channel, options.nameServers.c_str());
        if (status != ARES_SUCCESS) {
            failure = std::string("The name resolver cannot be started: ") + ares_strerror(status);
            if (channel) ares_destroy(channel);
            channel = nullptr;
        }
    }

    // Lookups in flight end here without their Done.
    ~NameResolver() {
        if (channel) ares_destroy(channel);
        for (auto& [fd, watch] : watches) Forget(*watch);
    }

    NameResolver(const NameResolver&) = delete;
    NameResolver& operator=(const NameResolver&) = delete;

    // Done may run inside the call (an address literal, a name refused at once).
    void Resolve(const std::string& host, Done done) {
        if (!channel) return done(utility::Fail(failure));
        ares_addrinfo_hints hints{};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_DGRAM;
        // c-ares holds it until its callback, which takes it back (OnResolved).
        auto pending = std::make_unique<Pending>(Pending{host, std::move(done)});
        ares_getaddrinfo(channel, host.c_str(), nullptr, &hints, &NameResolver::OnResolved,
                         pending.release());
        ScheduleTimeout();
    }

private:
    struct Pending {
        std::string host;
        Done done;
    };

    // One socket of c-ares, watched for what it waits on. c-ares owns the descriptor; the watch
    // lets go of it before c-ares closes it.
    struct Watch {
        explicit Watch(asio::io_context& io, ares_socket_t handle) : descriptor(io, handle), fd(handle) {}
        asio::posix::stream_descriptor descriptor;
        ares_socket_t fd;
        bool wantRead = false;
        bool wantWrite = false;
        bool reading = false;
        bool writing = false;
        bool closed = false;
    };

    static void OnResolved(void* data, int status, int, ares_addrinfo* result) {
        std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
        std::optional<asio::ip::address_v4> address;
        if (status == ARES_SUCCESS && result) {
            for (const ares_addrinfo_node* node = result->nodes; node && !address; node = node->ai_next)
                if (node->ai_family == AF_INET && node->ai_addr) {
                    const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(node->ai_addr);
                    address = asio::ip::address_v4(ntohl(ipv4->sin_addr.s_addr));
                }
        }
        if (result) ares_freeaddrinfo(result);
        // The resolver is going (or cancelled everything): nobody waits for this answer.
        if (status == ARES_EDESTRUCTION || status == ARES_ECANCELLED) return;
        if (address) return pending->done(*address);
        pending->done(utility::Fail(pending->host + ": " +
                                    (status == ARES_SUCCESS ? std::string("there is no IPv4 address")
                                                            : std::string(ares_strerror(status)))));
    }

    static void OnSocketState(void* data, ares_socket_t fd, int readable, int writable) {
        auto& self = *static_cast<NameResolver*>(data);
        auto found = self.watches.find(fd);
        if (!readable && !writable) {
            // c-ares is about to close it.
            if (found != self.watches.end()) {
                self.Forget(*found->second);
                self.watches.erase(found);
            }
            return;
        }
        if (found == self.watches.end())
            found = self.watches.emplace(fd, std::make_shared<Watch>(self.io, fd)).first;
        found->second->wantRead = readable != 0;
        found->second->wantWrite = writable != 0;
        self.Arm(found->second);
    }

    void Forget(Watch& watch) {
        watch.closed = true;
        std::error_code ignored;
        watch.descriptor.cancel(ignored);
        watch.descriptor.release();
    }

    void Arm(const std::shared_ptr<Watch>& watch) {
        if (watch->closed) return;
        if (watch->wantRead && !watch->reading) Await(watch, asio::posix::stream_descriptor::wait_read);
        if (watch->wantWrite && !watch->writing) Await(watch, asio::posix::stream_descriptor::wait_write);
    }

    // Waits until the socket can be read (or written), hands it to c-ares then and arms it again.
    void Await(const std::shared_ptr<Watch>& watch, asio::posix::stream_descriptor::wait_type way) {
        const bool reading = way == asio::posix::stream_descriptor::wait_read;
        bool Watch::*const waiting = reading ? &Watch::reading : &Watch::writing;
        (*watch).*waiting = true;
        watch->descriptor.async_wait(way, [this, watch, reading, waiting](const std::error_code& error) {
            (*watch).*waiting = false;
            if (watch->closed || error == asio::error::operation_aborted) return;
            if (reading)
                Process(watch->fd, ARES_SOCKET_BAD);
            else
                Process(ARES_SOCKET_BAD, watch->fd);
            Arm(watch);
        });
    }

    void Process(ares_socket_t readable, ares_socket_t writable) {
        ares_process_fd(channel, readable, writable);
        ScheduleTimeout();
    }

    // c-ares's next deadline (a try's time-out), when it has one.
    void ScheduleTimeout() {
        timeval next{};
        if (!ares_timeout(channel, nullptr, &next)) {
            timer.cancel();
            return;
        }
        timer.expires_after(std::chrono::seconds(next.tv_sec) + std::chrono::microseconds(next.tv_usec));
        timer.async_wait([this](const std::error_code& error) {
            if (!error) Process(ARES_SOCKET_BAD, ARES_SOCKET_BAD);
        });
    }

    asio::io_context& io;
    asio::steady_timer timer;
    ares_channel channel = nullptr;
    std::string failure;  // why there is no channel
    std::unordered_map<ares_socket_t, std::shared_ptr<Watch>> watches;
};

// One request: its own socket and time-out timer, kept alive by the handlers in flight.
class Exchange : public std::enable_shared_from_this<Exchange> {
public:
    Exchange(asio::io_context& io, std::string server, std::uint16_t serverPort,
             const SntpClientOptions& options, SntpClient::Completion done)
        : socket(io),
          timer(io),
          host(std::move(server)),
          port(serverPort),
          receiveTimeout(options.receiveTimeout),
          lookupTimeout(options.lookupTimeout),
          completion(std::move(done)) {}

    void Start(NameResolver& resolver) {
        timer.expires_after(lookupTimeout);
        timer.async_wait([self = shared_from_this()](const std::error_code& error) {
            if (error || self->resolved || self->finished) return;
            self->Finish({SntpFailure::Request,
                          {},
                          self->host + ": the name lookup took longer than " +
                              std::to_string(self->lookupTimeout.count()) + " ms"});
        });
        resolver.Resolve(host, [self = shared_from_this()](utility::Result<asio::ip::address_v4> address) {
            self->OnResolved(std::move(address));
        });
    }

private:
    void OnResolved(utility::Result<asio::ip::address_v4> address) {
        if (finished) return;
        resolved = true;
        timer.cancel();
        if (!address) return Finish({SntpFailure::Request, {}, address.Error()});

        std::error_code socketError;
        socket.open(asio::ip::udp::v4(), socketError);
        if (!socketError) socket.connect(asio::ip::udp::endpoint(*address, port), socketError);
        if (socketError) return Finish({SntpFailure::Request, {}, socketError.message()});

        buffer = SntpPacket::MakeRequest();
        socket.async_send(asio::buffer(buffer),
                          [self = shared_from_this()](const std::error_code& sendError, std::size_t) {
                              self->OnSent(sendError);
                          });
    }

    void OnSent(const std::error_code& error) {
        if (error) return Finish({SntpFailure::Socket, {}, SocketErrorName(error)});
        // The time-out counts from the start of the receive, as a socket receive time-out does.
        timer.expires_after(receiveTimeout);
        timer.async_wait([self = shared_from_this()](const std::error_code& timerError) {
            if (timerError || self->finished) return;
            self->timedOut = true;
            std::error_code ignored;
            self->socket.cancel(ignored);
        });
        socket.async_receive(
            asio::buffer(buffer),
            [self = shared_from_this()](const std::error_code& receiveError, std::size_t length) {
                self->OnReceived(receiveError, length);
            });
    }

    void OnReceived(const std::error_code& error, std::size_t length) {
        if (error) {
            const std::string name =
                timedOut ? SocketErrorName(asio::error::timed_out) : SocketErrorName(error);
            return Finish({SntpFailure::Socket, {}, name});
        }
        Finish(SntpPacket::ReadAnswer(std::span<const std::uint8_t>(buffer.data(), length)));
    }

    void Finish(SntpOutcome outcome) {
        if (finished) return;
        finished = true;
        std::error_code ignored;
        timer.cancel();
        socket.close(ignored);
        if (completion) std::exchange(completion, {})(outcome);
    }

    asio::ip::udp::socket socket;
    asio::steady_timer timer;  // the lookup's bound, then the receive's
    std::string host;
    std::uint16_t port;
    std::chrono::milliseconds receiveTimeout;
    std::chrono::milliseconds lookupTimeout;
    SntpClient::Completion completion;
    std::array<std::uint8_t, SntpPacket::Size> buffer{};
    bool resolved = false;
    bool timedOut = false;
    bool finished = false;
};

}  // namespace

struct SntpClient::Impl {
    explicit Impl(SntpClientOptions clientOptions)
        : options(std::move(clientOptions)), resolver(io, options) {}

    void EnsureRunning() {
        if (thread.joinable()) return;
        work.emplace(asio::make_work_guard(io));
        thread = std::thread([this] {
            for (;;) {
                try {
                    io.run();
                    return;
                } catch (...) {
                    // A completion threw: the other requests still deserve their answers.
                }
            }
        });
    }

    // Declared first so that it goes last: the handlers it still holds own sockets of its own, and
    // the resolver's watches and timer belong to it.
    asio::io_context io;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    SntpClientOptions options;
    NameResolver resolver;
    std::thread thread;
};

SntpClient::SntpClient(SntpClientOptions options) : impl(std::make_unique<Impl>(std::move(options))) {}

SntpClient::~SntpClient() {
    impl->work.reset();
    impl->io.stop();
    if (impl->thread.joinable()) impl->thread.join();
    // The resolver goes with impl, before the io_context, cancelling the lookups in flight.
}

void SntpClient::Request(std::string host, std::uint16_t port, Completion completion) {
    impl->EnsureRunning();
    auto exchange =
        std::make_shared<Exchange>(impl->io, std::move(host), port, impl->options, std::move(completion));
    asio::post(impl->io, [exchange, &resolver = impl->resolver] { exchange->Start(resolver); });
}

}  // namespace services
