#include "utility/Exceptions.h"

namespace utility {

// Out of line so the error types' tables are emitted once, here.
Exception::~Exception() = default;

}  // namespace utility
