#include "platform/engine/Guarded.h"

#include <exception>

#include "platform/engine/Log.h"

namespace engine {

void LogCurrentException(std::string_view unknownText) {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Exception(error);
    } catch (...) {
        Log::Exception(unknownText);
    }
}

}  // namespace engine
