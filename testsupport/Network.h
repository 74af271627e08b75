#pragma once

#include <string_view>

#include "utility/Exceptions.h"

namespace testsupport {

// A test server that cannot open its socket on loopback: the suite cannot run the test at all.
class TestServerError : public utility::Exception {
public:
    using utility::Exception::Exception;
    const char* TypeName() const noexcept override { return "TestServerError"; }
};

// A socket of `type` (SOCK_STREAM or SOCK_DGRAM, flags allowed) bound to 127.0.0.1 on an
// ephemeral port, which goes into `port`; -1 when it cannot be made. The caller closes it.
int BindLoopback(int type, int& port);

// A UDP or TCP port on 127.0.0.1 that nothing listens on: requests sent there fail at once.
int ClosedUdpPort();
int ClosedTcpPort();

// Writes all of `bytes`; false when the peer went away first.
bool SendAll(int fd, std::string_view bytes);

}  // namespace testsupport
