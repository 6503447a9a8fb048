/*
 * Returns fixed values; nothing is asked of the running system.
 */
#include "platform/SystemMetrics.hpp"

namespace platform
{

WindowFrameMetrics systemWindowFrameMetrics()
{
    return {.edge = 2, .frame = 4, .caption = 23};
}

} // namespace platform
