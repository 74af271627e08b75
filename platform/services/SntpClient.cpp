#include "platform/services/SntpClient.h"

#ifndef ASIO_STANDALONE
#define ASIO_STANDALONE
#endif
#include <array>
#include <asio.hpp>
#include <optional>
#include <thread>
#include <utility>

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

// One request: its own resolver, socket and time-out timer, kept alive by the handlers in flight.
class Exchange : public std::enable_shared_from_this<Exchange> {
public:
    Exchange(asio::io_context& io, std::string host, std::uint16_t port, std::chrono::milliseconds timeout,
             SntpClient::Completion completion)
        : resolver(io),
          socket(io),
          timer(io),
          host(std::move(host)),
          port(port),
          timeout(timeout),
          completion(std::move(completion)) {}

    void Start() {
        resolver.async_resolve(
            asio::ip::udp::v4(), host, std::to_string(port), asio::ip::udp::resolver::numeric_service,
            [self = shared_from_this()](const std::error_code& error,
                                        const asio::ip::udp::resolver::results_type& results) {
                self->OnResolved(error, results);
            });
    }

private:
    void OnResolved(const std::error_code& error, const asio::ip::udp::resolver::results_type& results) {
        if (error) return Finish({SntpFailure::Request, {}, error.message()});
        if (results.empty()) return Finish({SntpFailure::Request, {}, "No IPv4 address for " + host + "."});

        std::error_code socketError;
        socket.open(asio::ip::udp::v4(), socketError);
        if (!socketError) socket.connect(results.begin()->endpoint(), socketError);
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
        timer.expires_after(timeout);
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

    asio::ip::udp::resolver resolver;
    asio::ip::udp::socket socket;
    asio::steady_timer timer;
    std::string host;
    std::uint16_t port;
    std::chrono::milliseconds timeout;
    SntpClient::Completion completion;
    std::array<std::uint8_t, SntpPacket::kSize> buffer{};
    bool timedOut = false;
    bool finished = false;
};

}  // namespace

struct SntpClient::Impl {
    explicit Impl(std::chrono::milliseconds receiveTimeout) : receiveTimeout(receiveTimeout) {}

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

    // Declared first so that it goes last: the handlers it still holds own sockets of its own.
    asio::io_context io;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::chrono::milliseconds receiveTimeout;
    std::thread thread;
};

SntpClient::SntpClient(std::chrono::milliseconds receiveTimeout)
    : impl(std::make_unique<Impl>(receiveTimeout)) {}

SntpClient::~SntpClient() {
    impl->work.reset();
    impl->io.stop();
    if (impl->thread.joinable()) impl->thread.join();
}

void SntpClient::Request(std::string host, std::uint16_t port, Completion completion) {
    impl->EnsureRunning();
    auto exchange = std::make_shared<Exchange>(impl->io, std::move(host), port, impl->receiveTimeout,
                                               std::move(completion));
    asio::post(impl->io, [exchange] { exchange->Start(); });
}

}  // namespace services
