#pragma once

namespace testsupport {

// A UDP port on 127.0.0.1 that nothing listens on: requests sent there fail at once.
int ClosedUdpPort();

}  // namespace testsupport
